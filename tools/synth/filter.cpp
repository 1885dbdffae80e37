/*
 * Runs filters one sample at a time, with coefficients kept apart from the running state. Changing
 * the cutoff replaces only the coefficients, so a sweep carries on from the current signal without
 * a restart.
 */
#include "filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "buffer.hpp"

namespace synth {

namespace {

float clamp_cutoff(float cutoff) {
    // The top limit stays below half the sample rate, where the tangent in Svf::set would blow up.
    return std::clamp(cutoff, 10.0f, 0.45f * kSampleRate);
}

}  // namespace

OnePoleLow::OnePoleLow(float cutoff) {
    set_cutoff(cutoff);
}

void OnePoleLow::set_cutoff(float cutoff) {
    const float w = 2.0f * std::numbers::pi_v<float> * clamp_cutoff(cutoff) / kSampleRate;
    a_ = 1.0f - std::exp(-w);
}

float OnePoleLow::process(float x) {
    y_ += a_ * (x - y_);
    return y_;
}

Svf::Svf(Band band, float cutoff, float q) : band_(band) {
    set(cutoff, q);
}

void Svf::set(float cutoff, float q) {
    const float g = std::tan(std::numbers::pi_v<float> * clamp_cutoff(cutoff) / kSampleRate);
    // The floor on q avoids a division by zero and caps the damping at 10.
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Svf::process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (band_) {
        case Band::low:
            return v2;
        case Band::band:
            return k_ * v1;  // unity at the centre, whatever the width
        case Band::high:
            return x - k_ * v1 - v2;
    }
    return v2;
}

}  // namespace synth
