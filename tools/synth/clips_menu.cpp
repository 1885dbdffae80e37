// The menu sounds: short, soft and friendly, since they are heard all the time.

#include <array>

#include "clips.hpp"
#include "effects.hpp"
#include "kit.hpp"

namespace synth::clips {

using namespace kit;

// The flag given to pop picks the direction: true rises here, while panel_close passes false to
// fall, at a slightly lower pitch.
Samples panel_open() {
    return pop(true, 520.0f);
}

Samples panel_close() {
    return pop(false, 470.0f);
}

Samples tap() {
    // Sustain is zero, so the tone only dies away. Gate plus release comes to 0.05 seconds and
    // check_clips refuses anything under 0.03, which leaves little room to shorten it.
    Samples out =
        render(Tone{.wave = Wave::triangle,
                    .freq = 1400.0f,
                    .freq_end = 1250.0f,
                    .gate = 0.03f,
                    .env = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.0f, .release = 0.02f},
                    .lowpass = 4500.0f});
    mix_at(out, burst(3200.0f, 2.0f, 0.006f, 2), 0.0, 0.4f);
    return out;
}

Samples talk() {
    // Two bubbly syllables, the way the townspeople "speak".
    Samples out = blip(Wave::square, 520.0f, 660.0f, 0.045f, 1800.0f);
    // Starts at 0.085 seconds, well after the first syllable's 0.045, so that the two are heard
    // apart. It begins below the pitch where the first ended, 620 against 660 Hz, and rises
    // higher.
    mix_at(out, blip(Wave::square, 620.0f, 780.0f, 0.06f, 1900.0f), 0.085);
    return out;
}

Samples machine_fixed() {
    Samples out;
    // mix_at grows the empty buffer as the ratchet clicks arrive, at 0, 0.05, 0.1 and 0.15
    // seconds, each 60 Hz higher, up to 1880.
    for (int i = 0; i < 4; ++i)
        mix_at(out, strike(1700.0f + 60.0f * i, kWood, 0.05f), 0.05 * i, 0.5f);
    mix_at(out, strike(600.0f, kMetal, 0.3f), 0.22, 0.6f);
    mix_at(out, run({84, 88, 91, 96}, 0.08f, [](float f) { return strike(f, kChime, 0.5f); }), 0.32,
           0.7f);
    return out;
}

Samples yum() {
    // "Mm-mm!": a hummed voice that lifts, and a sparkle for the happy zombie.
    Samples out =
        render(Tone{.wave = Wave::triangle,
                    .freq = 330.0f,
                    .freq_end = 392.0f,
                    .gate = 0.12f,
                    .env = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.7f, .release = 0.05f},
                    .lowpass = 1400.0f});
    // The second hum takes up the pitch where the first stopped, 392 Hz. Its start at 0.17 seconds
    // is the sum of the first one's gate and release, so the syllables meet without overlapping.
    mix_at(out,
           render(Tone{.wave = Wave::triangle,
                       .freq = 392.0f,
                       .freq_end = 523.0f,
                       .gate = 0.2f,
                       .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.08f},
                       .vibrato_hz = 7.0f,
                       .vibrato_semitones = 0.4f,
                       .lowpass = 1500.0f}),
           0.17);
    mix_at(out, strike(2093.0f, kChime, 0.4f), 0.3, 0.25f);
    return out;
}

Samples vaccine() {
    Samples out = burst(5000.0f, 1.5f, 0.14f, 6);
    // The hiss is the base buffer and so gets no mix gain; it is turned down here, before the
    // bubbles are mixed in, or they would be softened too.
    for (float& v : out) v *= 0.4f;
    // Bubbles rising in the mix, then the new form's shimmer.
    constexpr std::array<float, 5> kBubbles{600.0f, 760.0f, 700.0f, 950.0f, 1200.0f};
    for (std::size_t i = 0; i < kBubbles.size(); ++i) {
        // Each bubble slides up by a factor of 1.6, the first from 600 to 960 Hz. The last starts
        // at 0.36 seconds, just before the shimmer at 0.4.
        mix_at(out, blip(Wave::sine, kBubbles[i], kBubbles[i] * 1.6f, 0.035f), 0.12 + 0.06 * i,
               0.5f);
    }
    mix_at(out, run({84, 88, 91, 95, 98}, 0.07f, [](float f) { return strike(f, kBell, 0.6f); }),
           0.4, 0.45f);
    // The echo comes last so that it repeats all the layers.
    add_echo(out, 0.11f, 0.35f, 0.4f, 0.5f);
    return out;
}

Samples teleport() {
    Samples out =
        render(Tone{.freq = 300.0f,
                    .freq_end = 1600.0f,
                    .gate = 0.5f,
                    .env = {.attack = 0.05f, .decay = 0.5f, .sustain = 0.6f, .release = 0.1f},
                    .gain = 0.6f,
                    .vibrato_hz = 15.0f,
                    .vibrato_semitones = 1.0f});
    mix_at(out, whoosh(800.0f, 5000.0f, 0.5f, 1.5f, 7), 0.0, 0.3f);
    // The bells come in as the rising tone's gate of 0.5 seconds ends.
    mix_at(out, run({96, 100, 103}, 0.05f, [](float f) { return strike(f, kBell, 0.4f); }), 0.5,
           0.35f);
    add_echo(out, 0.09f, 0.3f, 0.35f, 0.4f);
    return out;
}

Samples bank_confirm() {
    // A stamp on the slip, then the clerk's two-note "done".
    Samples out = thump(160.0f, 70.0f, 0.1f);
    mix_at(out, burst(900.0f, 0.8f, 0.03f, 8), 0.0, 0.6f);
    // The pair rises a fourth, from G5 to C6, the reverse of the falling pair in notice.
    mix_at(out, strike(784.0f, kChime, 0.3f), 0.07, 0.55f);
    mix_at(out, strike(1047.0f, kChime, 0.45f), 0.15, 0.6f);
    return out;
}

Samples cart_switch() {
    // The hitch clicks shut, and the cart is ready.
    Samples out = strike(420.0f, kWood, 0.1f);
    mix_at(out, strike(250.0f, kMetal, 0.15f), 0.06, 0.45f);
    // Equal start and end pitches give a steady beep; the pair, 660 then 990 Hz, rises by a fifth.
    mix_at(out, blip(Wave::square, 660.0f, 660.0f, 0.04f, 2500.0f), 0.14, 0.3f);
    mix_at(out, blip(Wave::square, 990.0f, 990.0f, 0.06f, 2500.0f), 0.2, 0.3f);
    return out;
}

Samples travel() {
    Samples out = whoosh(600.0f, 3000.0f, 0.35f, 3.0f, 10);
    // Struck before the whoosh's 0.35 seconds are up, so that no gap opens between them.
    mix_at(out, strike(880.0f, kBell, 0.6f), 0.3, 0.7f);
    return out;
}

Samples purchase() {
    // Ka-: the drawer's lever. -ching: the till's bell, and coins settling.
    Samples out = burst(2500.0f, 1.0f, 0.03f, 11);
    mix_at(out, strike(1500.0f, kWood, 0.05f), 0.0, 0.6f);
    // Two bells struck at the same moment make the "ching"; the coins follow, starting between 0.2
    // and 0.335 seconds at a low gain.
    mix_at(out, strike(2100.0f, kBell, 0.6f), 0.07, 0.5f);
    mix_at(out, strike(2650.0f, kBell, 0.6f), 0.07, 0.4f);
    constexpr std::array<float, 4> kCoins{3300.0f, 4100.0f, 3700.0f, 4500.0f};
    for (std::size_t i = 0; i < kCoins.size(); ++i) {
        mix_at(out, strike(kCoins[i], kChime, 0.12f), 0.2 + 0.045 * i, 0.2f);
    }
    return out;
}

Samples heal() {
    Samples out = blip(Wave::sine, 300.0f, 520.0f, 0.06f);
    mix_at(out, blip(Wave::sine, 320.0f, 560.0f, 0.06f), 0.12);
    mix_at(out, run({72, 76, 79, 84}, 0.06f, [](float f) { return strike(f, kChime, 0.5f); }), 0.25,
           0.5f);
    add_echo(out, 0.12f, 0.3f, 0.3f, 0.4f);
    return out;
}

Samples sleep() {
    // A three-note lullaby that falls asleep itself.
    Samples out = run({79, 76, 72}, 0.26f, [](float f) {
        // A set of modes made for this clip, given to strike where other clips pass kChime or
        // kBell.
        std::array<Mode, 3> tine{{{1.0f, 1.0f, 1.2f}, {2.0f, 0.2f, 0.4f}, {5.4f, 0.08f, 0.1f}}};
        return strike(f, tine, 1.2f, 0.002f);
    });
    // A soft C4, an octave under the lullaby's last note. The slow attack of 0.3 seconds lets it
    // swell beneath the tune instead of standing out as another note.
    mix_at(out,
           render(Tone{.freq = 261.6f,
                       .gate = 0.8f,
                       .env = {.attack = 0.3f, .decay = 0.5f, .sustain = 0.6f, .release = 0.5f},
                       .gain = 0.25f}),
           0.1);
    add_reverb(out, 0.7f, 0.5f, 0.6f);
    return out;
}

Samples success() {
    Samples out = run({72, 76, 79}, 0.075f, [](float f) {
        return render(
            Tone{.wave = Wave::square,
                 .freq = f,
                 .gate = 0.06f,
                 .env = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.6f, .release = 0.04f},
                 .lowpass = 3000.0f});
    });
    // The held C6 completes the arpeggio of 72, 76 and 79. It enters at 0.225 seconds, three steps
    // of 0.075, so the step and this time must be changed together, along with the chime below.
    mix_at(out,
           render(Tone{.wave = Wave::square,
                       .freq = 1046.5f,
                       .gate = 0.22f,
                       .env = {.attack = 0.003f, .decay = 0.3f, .sustain = 0.5f, .release = 0.15f},
                       .vibrato_hz = 6.0f,
                       .vibrato_semitones = 0.15f,
                       .lowpass = 3000.0f}),
           0.225);
    mix_at(out, strike(523.25f, kChime, 0.5f), 0.225, 0.5f);
    return out;
}

Samples swing_low() {
    return whoosh(400.0f, 1800.0f, 0.16f, 2.5f, 15);
}

// Lasts 0.12 seconds against swing_low's 0.16, over a range that starts and ends higher.
Samples swing_high() {
    return whoosh(650.0f, 2600.0f, 0.12f, 2.5f, 16);
}

Samples coin() {
    Samples out = strike(987.8f, kChime, 0.08f);
    // A fourth up, from B5 to E6, struck just before the first note's 0.08 seconds are over.
    mix_at(out, strike(1318.5f, kChime, 0.4f), 0.065);
    return out;
}

Samples cookie() {
    // Crunch: a handful of dry cracks of different sizes, with the bite's thud under them.
    Samples out = thump(140.0f, 80.0f, 0.06f);
    constexpr std::array<float, 6> kCracks{2600.0f, 1700.0f, 3400.0f, 2100.0f, 3000.0f, 1500.0f};
    constexpr std::array<float, 6> kAt{0.0f, 0.03f, 0.07f, 0.12f, 0.18f, 0.26f};
    for (std::size_t i = 0; i < kCracks.size(); ++i) {
        // kCracks and kAt are read with one index, so they must keep the same length. The gaps
        // widen from 0.03 to 0.08 seconds, the crack lengths cycle through 0.015, 0.019 and 0.023,
        // and the gain falls from 1.0 to 0.5.
        mix_at(out,
               burst(kCracks[i], 1.5f, 0.015f + 0.004f * static_cast<float>(i % 3),
                     18 + static_cast<std::uint32_t>(i)),
               kAt[i], 1.0f - 0.1f * static_cast<float>(i));
    }
    return out;
}

}  // namespace synth::clips
