#pragma once
// WAV files: the game's clips are 16-bit PCM, mono, at kSampleRate.

#include <filesystem>

#include "buffer.hpp"

namespace synth {

/// Writes `samples` (clamped to -1..1) as 16-bit PCM mono at kSampleRate.
void write_wav(const std::filesystem::path& path, const Samples& samples);

struct WavFile {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    Samples samples;  ///< the channels averaged, in -1..1
};
/// Reads a 16-bit PCM file; throws std::runtime_error naming the file on anything else.
WavFile read_wav(const std::filesystem::path& path);

/// A sample as it is stored in a file.
std::int16_t to_pcm16(float v);

}  // namespace synth
