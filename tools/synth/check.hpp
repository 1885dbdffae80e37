#pragma once
// The checks on the written clips: their format, length and level, clean ends for
// one-shots and a seamless join for loops; and that the files are what the generator
// makes today.

#include <filesystem>

namespace synth {

/// Prints each clip's length, peak and RMS with any fault; returns the number of faults.
int check_clips(const std::filesystem::path& dir);
/// Renders every clip again and compares it with its file; returns the number that differ.
int verify_clips(const std::filesystem::path& dir);

}  // namespace synth
