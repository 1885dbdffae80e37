// The hero's effect sounds: the game's big moments, fuller than the menu sounds.

#include <array>

#include "clips.hpp"
#include "effects.hpp"
#include "kit.hpp"

namespace synth::clips {

using namespace kit;

Samples notice() {
    Samples out = strike(1046.5f, kChime, 0.4f);
    // The second note starts while the first still rings, and lies a fourth below it (C6 to G5).
    mix_at(out, strike(784.0f, kChime, 0.5f), 0.13);
    return out;
}

Samples damage() {
    Samples out = thump(180.0f, 60.0f, 0.14f);
    mix_at(out, burst(1200.0f, 0.7f, 0.05f, 31), 0.0, 0.6f);
    // The grunt is a square wave that drops an octave, from 420 to 210 Hz, and enters 441 samples
    // after the blow.
    mix_at(out,
           render(Tone{.wave = Wave::square,
                       .freq = 420.0f,
                       .freq_end = 210.0f,
                       .gate = 0.13f,
                       .env = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f},
                       .gain = 0.35f,
                       .duty = 0.3f,
                       .lowpass = 1500.0f}),
           0.02);
    return out;
}

Samples celebration() {
    Samples out = run({67, 72, 76}, 0.09f, [](float f) { return brass(f, 0.08f); });
    // The run's three notes are 0.09 seconds apart, so the held chord at 0.27 falls where a fourth
    // note would be; change the step and this time together.
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
        mix_at(out, brass(midi_to_hz(n), 0.55f, 0.2f), 0.27, 0.6f);
    mix_at(out, run({96, 100, 103, 108}, 0.06f, [](float f) { return strike(f, kBell, 0.5f); }),
           0.3, 0.25f);
    // Applied last so that brass and bells share the same reverb.
    add_reverb(out, 0.6f, 0.35f, 0.6f);
    return out;
}

Samples collapse() {
    // Wah, wah, wah, waaah: the cartoon sigh of a hero who has run out of steam.
    Samples out = run({67, 66, 65}, 0.28f, [](float f) { return brass(f, 0.2f); });
    // The last note carries the semitone steps on from 65 to 64, then slides to 62.5, a fraction
    // midi_to_hz accepts. It enters at 0.84 seconds, three steps of 0.28.
    mix_at(out,
           render(Tone{.wave = Wave::saw,
                       .freq = midi_to_hz(64),
                       .freq_end = midi_to_hz(62.5f),
                       .sweep_curve = 3.0f,
                       .gate = 0.75f,
                       .env = {.attack = 0.03f, .decay = 0.4f, .sustain = 0.7f, .release = 0.25f},
                       .vibrato_hz = 5.0f,
                       .vibrato_semitones = 0.35f,
                       .lowpass = 1400.0f}),
           0.84, 0.9f);
    add_reverb(out, 0.5f, 0.25f, 0.5f);
    return out;
}

Samples money() {
    constexpr std::array<float, 9> kNotes{96, 100, 103, 98, 105, 101, 108, 103, 110};
    // A quiet bed of hiss under the coins. Its seed is fixed because verify_clips needs a fresh
    // render to match the file.
    Samples out =
        render(Noise{.gate = 0.5f,
                     .env = {.attack = 0.05f, .decay = 0.5f, .sustain = 0.0f, .release = 0.2f},
                     .gain = 0.08f,
                     .highpass = 6000.0f,
                     .seed = 41});
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // Each coin sounds an octave below its table entry, 0.05 seconds after the one before and
        // a little softer: the ninth starts at 0.4 with a gain of 0.44. With this slope, a table
        // of more than 15 notes would reach negative gains.
        mix_at(out, strike(midi_to_hz(kNotes[i] - 12.0f), kChime, 0.3f),
               0.05 * static_cast<double>(i), 1.0f - 0.07f * static_cast<float>(i));
    }
    return out;
}

Samples fever() {
    Samples out = run({72, 76, 79, 84, 88, 91, 96}, 0.045f,
                      [](float f) { return blip(Wave::square, f, f, 0.04f, 4000.0f); });
    mix_at(out, whoosh(500.0f, 6000.0f, 0.4f, 1.2f, 51), 0.0, 0.3f);
    // The chord waits for the run to finish: seven notes of 0.045 seconds take 0.315.
    for (float n : {72.0f, 79.0f, 84.0f}) {
        mix_at(
            out,
            render(Tone{.wave = Wave::saw,
                        .freq = midi_to_hz(n),
                        .gate = 0.45f,
                        .env = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.7f, .release = 0.25f},
                        .gain = 0.25f,
                        .vibrato_hz = 9.0f,
                        .vibrato_semitones = 0.25f,
                        .lowpass = 3000.0f}),
            0.32);
    }
    return out;
}

// The three layers start together so that they are heard as a single blow. critical builds on this
// sound, so a change here alters both.
Samples hit() {
    Samples out = thump(220.0f, 80.0f, 0.1f);
    mix_at(out, burst(2000.0f, 0.8f, 0.03f, 61), 0.0, 0.7f);
    mix_at(out, strike(700.0f, kWood, 0.06f), 0.0, 0.4f);
    return out;
}

Samples critical() {
    Samples out = hit();
    mix_at(out, burst(4500.0f, 0.6f, 0.05f, 71), 0.0, 0.6f);
    mix_at(out, strike(720.0f, kMetal, 0.35f), 0.01, 0.5f);
    mix_at(out, blip(Wave::triangle, 1400.0f, 2400.0f, 0.1f), 0.05, 0.3f);
    return out;
}

Samples break_pile() {
    // The pile gives way: a low thump, clanging scrap and a rattle of bits settling.
    Samples out = thump(120.0f, 45.0f, 0.25f);
    constexpr std::array<float, 4> kClanks{330.0f, 560.0f, 440.0f, 690.0f};
    for (std::size_t i = 0; i < kClanks.size(); ++i) {
        mix_at(out, strike(kClanks[i], kMetal, 0.35f), 0.035 * static_cast<double>(i), 0.45f);
    }
    mix_at(out, strike(210.0f, kWood, 0.12f), 0.02, 0.6f);
    for (int i = 0; i < 8; ++i) {
        // The pitch cycles through 1500, 1900, 2300 and 2700 Hz while the gain falls from 0.7 to
        // 0.21, the last bit starting at 0.445 seconds. An eleventh bit would have a gain of about
        // zero.
        mix_at(out,
               burst(1500.0f + 400.0f * static_cast<float>(i % 4), 1.2f, 0.02f,
                     81 + static_cast<std::uint32_t>(i)),
               0.06 + 0.055 * i, 0.7f - 0.07f * static_cast<float>(i));
    }
    return out;
}

Samples jackpot() {
    Samples out =
        run({72, 74, 76, 79, 81, 84}, 0.06f, [](float f) { return strike(f, kChime, 0.3f); });
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
        mix_at(
            out,
            render(Tone{.wave = Wave::square,
                        .freq = midi_to_hz(n),
                        .gate = 0.35f,
                        .env = {.attack = 0.004f, .decay = 0.3f, .sustain = 0.5f, .release = 0.25f},
                        .gain = 0.3f,
                        .vibrato_hz = 6.0f,
                        .vibrato_semitones = 0.12f,
                        .lowpass = 3500.0f}),
            0.38);
    }
    // The whole of money() is laid in at half gain, so its coins start between 0.45 and 0.85
    // seconds here and follow any change made there.
    mix_at(out, money(), 0.45, 0.5f);
    return out;
}

// Lower and shorter than hit, and without its wooden knock.
Samples punch() {
    Samples out = thump(150.0f, 60.0f, 0.07f);
    mix_at(out, burst(1200.0f, 0.8f, 0.025f, 101), 0.0, 0.8f);
    return out;
}

}  // namespace synth::clips
