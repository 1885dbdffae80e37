/*
 * Turns sound descriptions into sample buffers, each call starting from fresh state so that equal
 * arguments give equal output. Tones and noise share one path: a source sample goes through the
 * filters, then is scaled by the envelope and the gain. The filters and generators carry state
 * from sample to sample, so the loops must run in time order. Struck bodies are summed partial by
 * partial instead, and plucked strings come from a delay line that feeds back into itself.
 */
#include "voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "filter.hpp"
#include "rng.hpp"

namespace synth {

namespace {

// Sweeps are exponential in frequency, which the ear hears as an even glide.
float swept(float from, float to, float progress, float curve) {
    // Zero means no sweep, and returning here also keeps a zero or negative ratio out of the power
    // below.
    if (to <= 0.0f) return from;
    // Progress passes 1 during the release, and the clamp then holds the end pitch. From 400 to
    // 100 Hz, halfway gives 200 Hz with curve 1 but about 283 Hz with curve 2.
    const float p = std::pow(std::clamp(progress, 0.0f, 1.0f), curve);
    return from * std::pow(to / from, p);
}

// Optional fixed low and high pass, applied in that order.
class Shaping {
public:
    Shaping(float lowpass, float highpass) {
        if (lowpass > 0.0f) low_.emplace(Band::low, lowpass, 0.707f);
        if (highpass > 0.0f) high_.emplace(highpass);
    }
    float process(float x) {
        if (low_) x = low_->process(x);
        if (high_) x = high_->process(x);
        return x;
    }

private:
    std::optional<Svf> low_;
    std::optional<OnePoleHigh> high_;
};

}  // namespace

Samples render(const Tone& t) {
    Samples out(samples_for(t.env.length(t.gate)));
    Oscillator osc(t.wave, t.duty, t.seed);
    Shaping shaping(t.lowpass, t.highpass);
    const float two_pi = 2.0f * std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        float f = swept(t.freq, t.freq_end, time / t.gate, t.sweep_curve);
        if (t.vibrato_hz > 0.0f) {
            // Vibrato eases in, as a singer's does.
            const float depth = t.vibrato_semitones * std::min(1.0f, time / 0.25f);
            f *= std::exp2(depth * std::sin(two_pi * t.vibrato_hz * time) / 12.0f);
        }
        out[i] = shaping.process(osc.next(f)) * t.env.level(time, t.gate) * t.gain;
    }
    return out;
}

Samples render(const Noise& n) {
    Samples out(samples_for(n.env.length(n.gate)));
    Rng rng(n.seed);
    Shaping shaping(n.lowpass, n.highpass);
    std::optional<Svf> band;
    if (n.band_from > 0.0f) band.emplace(Band::band, n.band_from, n.q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        float x = rng.bipolar();
        if (band) {
            // The centre is moved before each sample is filtered, while the filter itself lives on
            // through the sweep.
            band->set(swept(n.band_from, n.band_to, time / n.gate, 1.0f), n.q);
            x = band->process(x);
        }
        out[i] = shaping.process(x) * n.env.level(time, n.gate) * n.gain;
    }
    return out;
}

Samples strike(float freq, std::span<const Mode> modes, float seconds, float attack) {
    Samples out(samples_for(seconds));
    const float two_pi = 2.0f * std::numbers::pi_v<float>;
    for (const Mode& m : modes) {
        const float f = freq * m.ratio;
        // Partials near or above half the sample rate would fold back as unrelated lower tones.
        if (f >= 0.45f * kSampleRate) continue;
        const float w = two_pi * f / kSampleRate;
        // exp(-4.6) is about 0.01, so a partial is down to 1 % after its decay time, reached by
        // one multiplication per sample.
        const float fall = std::exp(-4.6f / (m.decay * kSampleRate));
        float level = m.amp;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += std::sin(w * static_cast<float>(i)) * level;
            level *= fall;
        }
    }
    // At least one sample of ramp avoids dividing by zero when the attack is 0.
    const std::size_t ramp = std::max<std::size_t>(1, samples_for(attack));
    for (std::size_t i = 0; i < std::min(ramp, out.size()); ++i) {
        out[i] *= static_cast<float>(i) / static_cast<float>(ramp);
    }
    return out;
}

Samples pluck(float freq, float seconds, float brightness, float decay, std::uint32_t seed) {
    Samples out(samples_for(seconds));
    // The loop delays by the line, half a sample in the averaging and a fraction in an
    // all-pass; the all-pass keeps high notes in tune despite whole-sample lines.
    const float period = static_cast<float>(kSampleRate) / freq;
    // Subtracting 0.6 before truncating leaves the all-pass a delay of 0.1 to 1.1 samples, which
    // keeps c well inside -1..1. A period of 100.3 gives length 99, fraction 0.8 and c of about
    // 0.11.
    const std::size_t length = std::max<std::size_t>(2, static_cast<std::size_t>(period - 0.6f));
    const float fraction = period - 0.5f - static_cast<float>(length);
    const float c = (1.0f - fraction) / (1.0f + fraction);
    std::vector<float> line(length);
    Rng rng(seed);
    // A softer pick is noise with its highs already rounded off.
    OnePoleLow pick(400.0f + brightness * 8000.0f);
    for (float& v : line) v = pick.process(rng.bipolar());
    // The loss applies once per trip round the loop, about freq times a second. At 100 Hz and a
    // decay of 1 s it is 0.01^(1/100), about 0.955.
    const float loss = std::pow(0.01f, 1.0f / std::max(1.0f, decay * freq));
    std::size_t pos = 0;
    float prev = 0.0f, ap_in = 0.0f, ap_out = 0.0f;
    for (float& v : out) {
        const float cur = line[pos];
        v = cur;
        const float averaged = 0.5f * (cur + prev);
        prev = cur;
        // On the right, ap_in and ap_out still hold the previous sample's values, so ap_in may be
        // updated only afterwards.
        ap_out = c * averaged + ap_in - c * ap_out;
        ap_in = averaged;
        line[pos] = ap_out * loss;
        pos = (pos + 1) % length;
    }
    return out;
}

float midi_to_hz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

}  // namespace synth
