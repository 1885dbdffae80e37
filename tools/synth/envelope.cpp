/*
 * Computes the level from time alone, with no stored state, so any moment can be asked for in any
 * order.
 */
#include "envelope.hpp"

#include <cmath>

namespace synth {

namespace {

constexpr float kCurve = 4.6f;  // exp(-4.6) is 1 %: "reached" for the ear

float held_level(const Adsr& e, float t) {
    if (t < e.attack) return t / e.attack;
    if (e.decay <= 0.0f) return e.sustain;
    const float d = t - e.attack;
    return e.sustain + (1.0f - e.sustain) * std::exp(-kCurve * d / e.decay);
}

}  // namespace

float Adsr::level(float t, float gate) const {
    if (t < 0.0f) return 0.0f;
    if (t < gate) return held_level(*this, t);
    if (release <= 0.0f) return 0.0f;
    const float u = (t - gate) / release;
    if (u >= 1.0f) return 0.0f;
    const float floor = std::exp(-kCurve);
    // Starts from the level at note-off, even mid-attack. Halfway through the release about 9 % of
    // it is left.
    return held_level(*this, gate) * (std::exp(-kCurve * u) - floor) / (1.0f - floor);
}

}  // namespace synth
