#pragma once
// Band-limited enough oscillators for a 22 kHz game: the edges of square and saw are
// smoothed (polyBLEP) so that high notes do not fold back into harsh whistles.

#include <cstdint>

#include "rng.hpp"

namespace synth {

enum class Wave { sine, square, triangle, saw, noise };

class Oscillator {
public:
    /// `duty` is the high part of a square's cycle; `seed` drives the noise.
    explicit Oscillator(Wave wave, float duty = 0.5f, std::uint32_t seed = 1);

    /// One sample at `freq` Hz. The phase carries on, so the frequency may change every call.
    float next(float freq);

private:
    Wave wave_;
    float duty_;
    double phase_ = 0.0;
    Rng rng_;
};

}  // namespace synth
