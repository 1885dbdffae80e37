#include "oscillator.hpp"

#include <cmath>
#include <numbers>

#include "buffer.hpp"

namespace synth {

namespace {

// The correction that rounds off a jump at phase 0 of a cycle advancing `dt` per sample.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float duty, std::uint32_t seed)
    : wave_(wave), duty_(duty), rng_(seed) {}

float Oscillator::next(float freq) {
    const double dt = std::abs(static_cast<double>(freq)) / kSampleRate;
    const double t = phase_;
    double out = 0.0;
    switch (wave_) {
        case Wave::sine:
            out = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::square: {
            out = t < duty_ ? 1.0 : -1.0;
            out += poly_blep(t, dt);
            out -= poly_blep(std::fmod(t + 1.0 - duty_, 1.0), dt);
            break;
        }
        case Wave::triangle: {
            // Starts at 0 and rises, like the sine, so that notes begin without a step.
            const double u = std::fmod(t + 0.25, 1.0);
            out = 1.0 - 4.0 * std::abs(u - 0.5);
            break;
        }
        case Wave::saw:
            out = 2.0 * t - 1.0 - poly_blep(t, dt);
            break;
        case Wave::noise:
            out = rng_.bipolar();
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(out);
}

}  // namespace synth
