#pragma once
// How long a sound file plays, read from its header: WAV (RIFF) and Ogg Vorbis. Sources use it
// to know when a clip ends, with sound or without.

#include <filesystem>
#include <optional>

namespace eng {

/// Seconds, or none when the file is missing or its header is not understood. Each file is
/// read once.
std::optional<double> clip_length(const std::filesystem::path& file);

}  // namespace eng
