#pragma once
// Filters: one-pole low and high pass for gentle shaping, and a state-variable filter for
// the resonant bands of whooshes, crunches and voices.

namespace synth {

class OnePoleLow {
public:
    explicit OnePoleLow(float cutoff);
    void set_cutoff(float cutoff);
    float process(float x);

private:
    float a_ = 1.0f;
    float y_ = 0.0f;
};

class OnePoleHigh {
public:
    explicit OnePoleHigh(float cutoff) : low_(cutoff) {}
    void set_cutoff(float cutoff) { low_.set_cutoff(cutoff); }
    float process(float x) { return x - low_.process(x); }

private:
    OnePoleLow low_;
};

enum class Band { low, band, high };

/// Two-pole state-variable filter (trapezoidal, stable under fast cutoff sweeps).
class Svf {
public:
    Svf(Band band, float cutoff, float q);
    void set(float cutoff, float q);
    float process(float x);

private:
    Band band_;
    float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace synth
