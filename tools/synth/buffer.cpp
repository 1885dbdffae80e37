/*
 * Sizes, mixes and measures mono sample buffers: the mixers add into a buffer the caller owns,
 * with mix_at turning seconds into the sample offset that mix_into needs, and the decibel helpers
 * convert levels both ways.
 */
#include "buffer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace synth {

std::size_t samples_for(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

void mix_into(Samples& dst, const Samples& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void mix_at(Samples& dst, const Samples& src, double seconds, float gain) {
    mix_into(dst, src, samples_for(seconds), gain);
}

void mix_wrapped(Samples& loop, const Samples& src, std::size_t offset, float gain) {
    const std::size_t n = loop.size();
    if (n == 0) return;
    // Example: with a loop of 10 samples, an offset of 8 and 4 source samples, the sums land on 8,
    // 9, 0 and 1.
    for (std::size_t i = 0; i < src.size(); ++i) loop[(offset + i) % n] += src[i] * gain;
}

float peak(const Samples& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

float rms(const Samples& s) {
    if (s.empty()) return 0.0f;
    double sum = 0.0;
    // Summed in double, since a minute of audio adds up over a million small squares.
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float db_to_gain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float gain_to_db(float gain) {
    if (gain <= 0.0f) return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(gain);
}

}  // namespace synth
