#pragma once
// A tiny fixed-seed random source, so that every render of a clip is the same.

#include <cstdint>

namespace synth {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

    std::uint32_t next_u32() {
        // xorshift32: plenty for noise, and the same on every machine.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [0, 1).
    float uniform() { return static_cast<float>(next_u32() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [-1, 1).
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

}  // namespace synth
