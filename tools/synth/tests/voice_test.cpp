// The building blocks: in tune, and shaped so that nothing starts or stops with a click.

#include <gtest/gtest.h>

#include <cmath>

#include "envelope.hpp"
#include "oscillator.hpp"
#include "voice.hpp"

namespace synth {
namespace {

// The period by autocorrelation, refined between samples.
float pitch_of(const Samples& s, float near) {
    const auto corr = [&](int lag) {
        double c = 0.0;
        // Skipping the first 2000 samples keeps the onset out of the measurement. The clip must be
        // longer than 6000 samples plus the largest lag tried.
        for (std::size_t i = 2000; i < 6000; ++i) c += s[i] * s[i + static_cast<std::size_t>(lag)];
        return c;
    };
    int best = 0;
    double best_c = -1e30;
    // A periodic signal matches itself just as well at two or three periods, so the search stays
    // within a factor of 1.2 of the expected one.
    for (int lag = static_cast<int>(kSampleRate / (near * 1.2f));
         lag <= static_cast<int>(kSampleRate / (near / 1.2f)); ++lag) {
        if (const double c = corr(lag); c > best_c) best_c = c, best = lag;
    }
    const double a = corr(best - 1), b = corr(best), c = corr(best + 1);
    // A parabola through the best lag and its neighbours puts the peak between samples. With a =
    // 8, b = 10, c = 9 the shift is 0.5 * -1 / -3, about +0.17 towards the larger neighbour.
    return static_cast<float>(kSampleRate / (best + 0.5 * (a - c) / (a - 2.0 * b + c)));
}

float cents(float got, float want) {
    // An octave is 1200 cents, so the tolerance of 3 used below is about 0.17 % in frequency.
    return 1200.0f * std::log2(got / want);
}

TEST(Voice, PluckedStringsStayInTuneUpTheNeck) {
    // Whole-sample delay lines alone would leave the high notes tens of cents flat.
    for (float f : {110.0f, 261.6f, 587.3f, 880.0f, 1174.7f}) {
        EXPECT_NEAR(cents(pitch_of(pluck(f, 0.5f, 0.5f, 1.5f, 3), f), f), 0.0f, 3.0f) << f;
    }
}

TEST(Voice, OscillatorsPlayTheirFrequency) {
    for (Wave w : {Wave::sine, Wave::square, Wave::triangle, Wave::saw}) {
        Oscillator osc(w);
        Samples s(8000);
        for (float& v : s) v = osc.next(330.0f);
        EXPECT_NEAR(cents(pitch_of(s, 330.0f), 330.0f), 0.0f, 3.0f) << static_cast<int>(w);
    }
}

TEST(Voice, EnvelopesStartAtZeroPeakAndEndAtZeroWithoutSteps) {
    // The corner cases are a sustain of zero and a decay of zero. Each attack is shorter than the
    // gate, so the peak is reached before release begins.
    const Adsr cases[] = {{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f},
                          {.attack = 0.001f, .decay = 0.3f, .sustain = 0.0f, .release = 0.05f},
                          {.attack = 0.3f, .decay = 0.0f, .sustain = 1.0f, .release = 1.0f}};
    for (const Adsr& e : cases) {
        const float gate = 0.5f;
        EXPECT_FLOAT_EQ(e.level(0.0f, gate), 0.0f);
        EXPECT_NEAR(e.level(e.attack, gate), 1.0f, 1e-3f);
        EXPECT_NEAR(e.level(e.length(gate), gate), 0.0f, 1e-6f);
        // Levels 10 microseconds either side of the gate's end must agree, since a jump there
        // would be heard as a click.
        EXPECT_NEAR(e.level(gate - 1e-5f, gate), e.level(gate + 1e-5f, gate), 1e-3f);
    }
}

TEST(Voice, SameSeedSameNoise) {
    const Noise n{.gate = 0.05f, .band_from = 2000.0f};
    // Exact equality holds because each call builds its own generator from the seed and carries no
    // state over from the last.
    EXPECT_EQ(render(n), render(n));
    Noise other = n;
    other.seed = 2;
    EXPECT_NE(render(n), render(other));
}

}  // namespace
}  // namespace synth
