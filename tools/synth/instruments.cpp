/*
 * Plays the notes of a band: each instrument takes a frequency, a length in seconds and a
 * velocity, and returns a finished buffer. The shared signature lets callers swap them freely, so
 * those with a fixed pitch or ring leave the unused parameters unnamed. Some run their own sample
 * loop with an envelope, while others layer ready-made tones, noises and strikes. Velocity sets
 * the loudness throughout, and in a few it also brightens the tone.
 */
#include "instruments.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "filter.hpp"
#include "voice.hpp"

namespace synth::band {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Takes its buffer by value, so callers can move a finished one in and it is changed without
// another copy.
Samples scaled(Samples s, float gain) {
    for (float& v : s) v *= gain;
    return s;
}

Samples summed(Samples a, const Samples& b, float gain_b) {
    mix_into(a, b, 0, gain_b);
    return a;
}

}  // namespace

Samples keys(float freq, float seconds, float velocity) {
    const Adsr env{.attack = 0.004f, .decay = 2.2f, .sustain = 0.12f, .release = 0.35f};
    // The buffer covers the release as well as the held time; sized by seconds alone, the note
    // would be cut off at note-off.
    Samples out(samples_for(env.length(seconds)));
    float carrier = 0.0f, modulator = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // A harder touch opens the tone; it mellows as the note rings.
        const float index = 0.25f + 1.1f * velocity * std::exp(-t / 0.35f);
        // One sine bends the phase of another at the same frequency, so the overtones stay
        // harmonic. At full velocity the depth starts at 1.35 and settles towards 0.25, leaving a
        // nearly plain sine.
        out[i] = std::sin(carrier + index * std::sin(modulator)) * env.level(t, seconds);
        carrier += kTwoPi * freq / kSampleRate;
        modulator += kTwoPi * freq / kSampleRate;
    }
    return scaled(std::move(out), 0.5f * velocity);
}

Samples pad(float freq, float seconds, float velocity) {
    // With this slow attack a short note never reaches full level: held for 0.3 s, it gets to half
    // and then fades over 1.4 s.
    const Adsr env{.attack = 0.6f, .decay = 1.5f, .sustain = 0.75f, .release = 1.4f};
    Samples out(samples_for(env.length(seconds)));
    std::array<Oscillator, 3> saws{Oscillator(Wave::saw, 0.5f), Oscillator(Wave::saw, 0.5f),
                                   Oscillator(Wave::saw, 0.5f)};
    constexpr std::array<float, 3> kDetune{0.9953f, 1.0f, 1.0047f};  // about ±8 cents
    // Harder notes are brighter: the cutoff goes from 700 Hz at velocity 0 to 1200 Hz at velocity
    // 1.
    Svf warmth(Band::low, 700.0f + 500.0f * velocity, 0.6f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float x = 0.0f;
        // The small detuning makes the three saws drift against each other. At 220 Hz the outer
        // two are about 1 Hz away from the middle one, which gives a slow beating.
        for (std::size_t k = 0; k < saws.size(); ++k) x += saws[k].next(freq * kDetune[k]);
        // Dividing by the number of saws keeps their sum at the level of one.
        out[i] = warmth.process(x / 3.0f) * env.level(t, seconds);
    }
    return scaled(std::move(out), 0.35f * velocity);
}

Samples bass(float freq, float seconds, float velocity) {
    const Adsr env{.attack = 0.006f, .decay = 0.5f, .sustain = 0.55f, .release = 0.08f};
    Samples out(samples_for(env.length(seconds)));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // A little second harmonic lets the bass speak on small speakers.
        const float x = std::sin(phase) + 0.3f * std::sin(2.0f * phase) * std::exp(-t / 0.3f);
        out[i] = x * env.level(t, seconds);
        // Adding up the phase keeps the wave continuous; the harmonic above uses twice the same
        // phase and so stays locked to it.
        phase += kTwoPi * freq / kSampleRate;
    }
    return scaled(std::move(out), 0.6f * velocity);
}

Samples guitar(float freq, float seconds, float velocity) {
    // The string rings on for half a second after the written length, so neighbouring notes
    // overlap. With the 0.3 s release, the buffer is seconds + 0.8 long.
    const float ring = seconds + 0.5f;
    // A decay of zero makes the envelope hold at full level, so the fading is left to the plucked
    // string itself and this only shapes the two ends.
    const Adsr env{.attack = 0.001f, .decay = 0.0f, .sustain = 1.0f, .release = 0.3f};
    // The last argument follows the pitch, 770 for 110 Hz, so a repeated note gets the same value
    // again.
    Samples out = pluck(freq, env.length(ring), 0.3f + 0.3f * velocity, 1.6f,
                        static_cast<std::uint32_t>(freq * 7.0f));
    OnePoleLow body(3200.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = body.process(out[i]) * env.level(static_cast<float>(i) / kSampleRate, ring);
    }
    return scaled(std::move(out), 0.6f * velocity);
}

// The layers share one gate and envelope, so they swell and fade as a single sound. Only the
// fundamental has vibrato; the faint overtone and the breath noise sit steady an octave above.
Samples whistle(float freq, float seconds, float velocity) {
    const Adsr env{.attack = 0.05f, .decay = 0.4f, .sustain = 0.8f, .release = 0.14f};
    const Samples tone = render(Tone{.wave = Wave::sine,
                                     .freq = freq,
                                     .gate = seconds,
                                     .env = env,
                                     .vibrato_hz = 5.0f,
                                     .vibrato_semitones = 0.18f});
    const Samples overtone =
        render(Tone{.wave = Wave::sine, .freq = freq * 2.0f, .gate = seconds, .env = env});
    const Samples breath =
        render(Noise{.gate = seconds, .env = env, .band_from = freq * 2.0f, .q = 6.0f});
    return scaled(summed(summed(tone, overtone, 0.1f), breath, 0.12f), 0.45f * velocity);
}

// The written length is ignored: a struck tine rings for its own time, however short the note.
Samples music_box(float freq, float, float velocity) {
    static constexpr std::array<Mode, 4> kTine{
        {{1.0f, 1.0f, 2.2f}, {2.0f, 0.22f, 0.6f}, {3.0f, 0.07f, 0.3f}, {5.4f, 0.1f, 0.12f}}};
    return scaled(strike(freq, kTine, 2.4f, 0.002f), 0.4f * velocity);
}

Samples marimba(float freq, float, float velocity) {
    static constexpr std::array<Mode, 3> kBar{
        {{1.0f, 1.0f, 0.6f}, {3.93f, 0.22f, 0.14f}, {9.9f, 0.05f, 0.04f}}};
    return scaled(strike(freq, kBar, 0.8f, 0.002f), 0.5f * velocity);
}

// Velocity goes in as the gain of the tone, so no separate scaling pass is needed.
Samples chip_lead(float freq, float seconds, float velocity) {
    return render(Tone{.wave = Wave::square,
                       .freq = freq,
                       .gate = seconds,
                       .env = {.attack = 0.004f, .decay = 0.2f, .sustain = 0.6f, .release = 0.06f},
                       .gain = 0.3f * velocity,
                       .vibrato_hz = 5.5f,
                       .vibrato_semitones = 0.12f,
                       .duty = 0.25f,
                       .lowpass = 3800.0f});
}

Samples kick(float, float, float velocity) {
    const Samples body =
        render(Tone{.freq = 150.0f,
                    .freq_end = 46.0f,
                    .sweep_curve = 0.5f,
                    .gate = 0.12f,
                    .env = {.attack = 0.001f, .decay = 0.35f, .sustain = 0.0f, .release = 0.2f}});
    const Samples click = render(
        Noise{.gate = 0.006f,
              .env = {.attack = 0.0005f, .decay = 0.006f, .sustain = 0.0f, .release = 0.004f},
              .lowpass = 2500.0f});
    return scaled(summed(body, click, 0.3f), 0.8f * velocity);
}

Samples snare(float, float, float velocity) {
    const Samples crack =
        render(Noise{.gate = 0.16f,
                     .env = {.attack = 0.001f, .decay = 0.16f, .sustain = 0.0f, .release = 0.02f},
                     .band_from = 2200.0f,
                     .q = 0.7f});
    // The tuned body lasts 0.07 + 0.02 = 0.09 s, half as long as the noise, so the snare begins
    // with a tone and ends as a rattle.
    const Samples body =
        render(Tone{.wave = Wave::triangle,
                    .freq = 200.0f,
                    .freq_end = 165.0f,
                    .gate = 0.07f,
                    .env = {.attack = 0.001f, .decay = 0.07f, .sustain = 0.0f, .release = 0.02f}});
    return scaled(summed(crack, body, 0.5f), 0.6f * velocity);
}

// The 12 ms attack and the falling band make a soft sweep, where the hat's 1 ms attack makes a
// tick.
Samples brush(float, float, float velocity) {
    return render(
        Noise{.gate = 0.12f,
              .env = {.attack = 0.012f, .decay = 0.12f, .sustain = 0.0f, .release = 0.03f},
              .gain = 0.35f * velocity,
              .band_from = 3500.0f,
              .band_to = 2500.0f,
              .q = 0.8f});
}

Samples hat(float, float, float velocity) {
    return render(
        Noise{.gate = 0.04f,
              .env = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.0f, .release = 0.01f},
              .gain = 0.3f * velocity,
              .highpass = 7000.0f});
}

// The attack takes 10 ms of the 60 ms gate, so the grains swell in before they fade.
Samples shaker(float, float, float velocity) {
    return render(Noise{.gate = 0.06f,
                        .env = {.attack = 0.01f, .decay = 0.06f, .sustain = 0.0f, .release = 0.02f},
                        .gain = 0.35f * velocity,
                        .band_from = 6500.0f,
                        .q = 1.2f});
}

// A fixed 900 Hz knock that ignores both pitch and length.
Samples rim(float, float, float velocity) {
    static constexpr std::array<Mode, 2> kWood{{{1.0f, 1.0f, 0.04f}, {2.7f, 0.4f, 0.02f}}};
    return scaled(strike(900.0f, kWood, 0.08f, 0.0005f), 0.35f * velocity);
}

}  // namespace synth::band
