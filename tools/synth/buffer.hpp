#pragma once
// Mono sample buffers at the one rate every clip of the game uses, and the arithmetic on
// them that every generator shares.

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;

/// Samples in -1..1 at kSampleRate.
using Samples = std::vector<float>;

/// The number of samples in `seconds`, rounded.
std::size_t samples_for(double seconds);
/// Adds `src` × `gain` into `dst` from sample `offset` on, growing `dst` as needed.
void mix_into(Samples& dst, const Samples& src, std::size_t offset, float gain = 1.0f);
/// The same at a time in seconds.
void mix_at(Samples& dst, const Samples& src, double seconds, float gain = 1.0f);
/// Adds into a loop of fixed length: whatever runs past its end wraps round to its start.
void mix_wrapped(Samples& loop, const Samples& src, std::size_t offset, float gain = 1.0f);

float peak(const Samples& s);
float rms(const Samples& s);
float db_to_gain(float db);
/// -inf for silence.
float gain_to_db(float gain);

}  // namespace synth
