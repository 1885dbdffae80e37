/*
 * Builds short effect sounds, mostly by filling in a Tone or Noise description and handing it to
 * render. The two-note pop is layered from two blips, while the brass note runs its own sample
 * loop so that filter and pitch can move on every sample. Noise gestures take their seed from the
 * caller.
 */
#include "kit.hpp"

#include <cmath>
#include <numbers>

#include "filter.hpp"

namespace synth::kit {

Samples blip(Wave wave, float from_hz, float to_hz, float gate, float lowpass) {
    return render(Tone{.wave = wave,
                       .freq = from_hz,
                       .freq_end = to_hz,
                       .gate = gate,
                       .env = {.attack = 0.003f, .decay = gate, .sustain = 0.3f, .release = 0.03f},
                       .lowpass = lowpass});
}

// With no sustain and a decay as long as the gate, the body has died away by the time the release
// starts.
Samples thump(float from_hz, float to_hz, float seconds) {
    return render(
        Tone{.freq = from_hz,
             .freq_end = to_hz,
             .sweep_curve = 0.5f,
             .gate = seconds,
             .env = {.attack = 0.001f, .decay = seconds, .sustain = 0.0f, .release = 0.02f}});
}

Samples whoosh(float from_hz, float to_hz, float gate, float q, std::uint32_t seed) {
    // Swells and fades like air pushed past the ear; the band gives it its pitch.
    return render(Noise{
        .gate = gate,
        .env = {.attack = gate * 0.45f, .decay = gate, .sustain = 0.2f, .release = gate * 0.5f},
        .band_from = from_hz,
        .band_to = to_hz,
        .q = q,
        .seed = seed});
}

Samples burst(float band_hz, float q, float seconds, std::uint32_t seed) {
    return render(Noise{
        .gate = seconds,
        .env = {.attack = 0.0008f, .decay = seconds, .sustain = 0.0f, .release = seconds * 0.3f},
        .band_from = band_hz,
        .q = q,
        .seed = seed});
}

// With a base of 400 Hz, rising glides 400 to 800 Hz and falling runs 800 to 400. A quieter copy a
// fifth higher (600 to 1200 Hz) enters 0.03 s later.
Samples pop(bool rising, float base_hz) {
    const float from = rising ? base_hz : base_hz * 2.0f;
    const float to = rising ? base_hz * 2.0f : base_hz;
    Samples out = blip(Wave::sine, from, to, 0.07f);
    mix_at(out, blip(Wave::sine, from * 1.5f, to * 1.5f, 0.05f), 0.03, 0.35f);
    return out;
}

Samples brass(float freq, float gate, float vibrato_semitones) {
    const Adsr env{.attack = 0.03f, .decay = 0.3f, .sustain = 0.75f, .release = 0.12f};
    Samples out(samples_for(env.length(gate)));
    Oscillator saw(Wave::saw);
    Svf tone(Band::low, 400.0f, 0.9f);
    const float two_pi = 2.0f * std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // At the sustain level of 0.75 the cutoff sits at 350 + 2200 * 0.75 = 2000 Hz.
        const float level = env.level(t, gate);
        // Brass brightens as it is blown harder, so the filter follows the envelope.
        tone.set(350.0f + 2200.0f * level, 0.9f);
        // The vibrato eases in over 0.3 s. It is in semitones, so exp2(wobble / 12) turns it into
        // a frequency ratio.
        const float wobble =
            vibrato_semitones * std::min(1.0f, t / 0.3f) * std::sin(two_pi * 5.0f * t);
        out[i] = tone.process(saw.next(freq * std::exp2(wobble / 12.0f))) * level;
    }
    return out;
}

}  // namespace synth::kit
