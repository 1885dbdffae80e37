// Sounds of the world: the title's panels, the battle alarm, the zombie at home, blows on
// junk and monsters, steps and doors.

#include <array>

#include "clips.hpp"
#include "effects.hpp"
#include "kit.hpp"

namespace synth::clips {

using namespace kit;

// Opening and closing share one kit sound, told apart by the flag and the pitch; title_close sits
// 40 Hz lower.
Samples title_open() {
    return pop(true, 440.0f);
}

Samples title_choose() {
    Samples out = tap();
    // The chime enters 20 ms after the tap and more quietly, so the click stays in front. 1568 Hz
    // is the note G6.
    mix_at(out, strike(1568.0f, kChime, 0.35f), 0.02, 0.6f);
    return out;
}

Samples title_close() {
    return pop(false, 400.0f);
}

Samples battle_alert() {
    // "!": two rising stabs and a splash, so the player looks up at once.
    Samples out;
    // MIDI notes 76 and 83 are E5 and B5, a fifth apart; the next pair, A5 and E6, keeps that
    // fifth five semitones higher.
    for (float n : {76.0f, 83.0f})
        mix_at(out, blip(Wave::square, midi_to_hz(n), midi_to_hz(n), 0.08f, 4000.0f), 0.0, 0.5f);
    for (float n : {81.0f, 88.0f})
        mix_at(out, blip(Wave::square, midi_to_hz(n), midi_to_hz(n), 0.22f, 4000.0f), 0.12, 0.5f);
    // The splash lands with the second stab, as one accent. Its envelope ends at 0.12 + 0.15 gate
    // + 0.15 release = 0.42 s.
    mix_at(
        out,
        render(Noise{.gate = 0.15f,
                     .env = {.attack = 0.002f, .decay = 0.25f, .sustain = 0.0f, .release = 0.15f},
                     .gain = 0.12f,
                     .highpass = 5000.0f,
                     .seed = 111}),
        0.12);
    mix_at(out, thump(110.0f, 55.0f, 0.2f), 0.12, 0.7f);
    return out;
}

Samples zombie_eat() {
    Samples out;
    for (int i = 0; i < 4; ++i) {
        const double at = 0.16 * i;
        // The remainder alternates the crunch between 700 and 790 Hz, and the last argument runs
        // from 121 to 124, so neighbouring bites differ.
        mix_at(out,
               burst(700.0f + 90.0f * static_cast<float>(i % 2), 1.2f, 0.07f,
                     121 + static_cast<std::uint32_t>(i)),
               at, 0.8f);
        mix_at(out, blip(Wave::triangle, 230.0f, 180.0f, 0.05f, 900.0f), at, 0.5f);
    }
    return out;
}

// Three gulps rise in pitch at 0, 0.2 and 0.4 s, then a sigh falls. The sigh's start is fixed at
// 0.66 s, so a fourth gulp would run into it.
Samples zombie_drink() {
    Samples out;
    for (int i = 0; i < 3; ++i) {
        const double at = 0.2 * i;
        mix_at(out, blip(Wave::sine, 340.0f, 650.0f, 0.06f), at, 0.8f);
        mix_at(out, burst(500.0f, 2.0f, 0.05f, 131 + static_cast<std::uint32_t>(i)), at + 0.02,
               0.5f);
    }
    // "Ahh!"
    mix_at(out,
           render(Tone{.wave = Wave::triangle,
                       .freq = 520.0f,
                       .freq_end = 430.0f,
                       .gate = 0.22f,
                       .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.1f},
                       .gain = 0.6f,
                       .vibrato_hz = 6.0f,
                       .vibrato_semitones = 0.4f,
                       .lowpass = 1600.0f}),
           0.66);
    return out;
}

Samples zombie_change() {
    // A shimmer that winds up, a puff of smoke, and the new form's chime.
    Samples out =
        render(Tone{.freq = 200.0f,
                    .freq_end = 1200.0f,
                    .sweep_curve = 1.5f,
                    .gate = 0.85f,
                    .env = {.attack = 0.2f, .decay = 0.8f, .sustain = 0.8f, .release = 0.05f},
                    .gain = 0.5f,
                    .vibrato_hz = 8.0f,
                    .vibrato_semitones = 0.8f});
    mix_at(out, whoosh(400.0f, 4000.0f, 0.85f, 1.3f, 141), 0.0, 0.25f);
    // The sweep's envelope ends at 0.85 + 0.05 = 0.9 s; the puff and thump start at 0.88 s to
    // cover its last moments and leave no gap.
    mix_at(out,
           render(Noise{.gate = 0.05f,
                        .env = {.attack = 0.003f, .decay = 0.45f, .sustain = 0.0f, .release = 0.3f},
                        .lowpass = 1200.0f,
                        .seed = 142}),
           0.88, 0.9f);
    mix_at(out, thump(130.0f, 60.0f, 0.3f), 0.88, 0.6f);
    // These notes spell a C major chord with the root doubled an octave up. Four strikes sound at
    // once, hence the low gain.
    for (float n : {84.0f, 88.0f, 91.0f, 96.0f})
        mix_at(out, strike(midi_to_hz(n), kBell, 0.9f), 0.95, 0.25f);
    // Comes last so that all the layers share one room; anything mixed in afterwards would stay
    // dry.
    add_reverb(out, 0.6f, 0.3f, 0.5f);
    return out;
}

Samples hit_metal() {
    Samples out = strike(420.0f, kMetal, 0.8f);
    mix_at(out, burst(5000.0f, 0.7f, 0.02f, 151), 0.0, 0.6f);
    return out;
}

Samples hit_wood() {
    Samples out = strike(220.0f, kWood, 0.22f);
    // A fifth above the main knock (330 / 220 = 1.5), but shorter and at half the gain, so it
    // colours the sound instead of standing out.
    mix_at(out, strike(330.0f, kWood, 0.12f), 0.0, 0.5f);
    mix_at(out, burst(900.0f, 1.5f, 0.03f, 161), 0.0, 0.6f);
    return out;
}

Samples hit_glass() {
    Samples out = strike(1800.0f, kGlass, 0.3f);
    mix_at(out, strike(2600.0f, kGlass, 0.25f), 0.0, 0.7f);
    mix_at(out, burst(6000.0f, 0.8f, 0.03f, 171), 0.0, 0.5f);
    // Shards tinkling down after the break.
    constexpr std::array<float, 6> kShards{3400.0f, 4300.0f, 3000.0f, 5000.0f, 3800.0f, 4700.0f};
    constexpr std::array<float, 6> kAt{0.06f, 0.1f, 0.15f, 0.19f, 0.26f, 0.33f};
    // Pitch and time are paired by index, so both arrays must keep the same length. The gain drops
    // by 0.03 a shard, from 0.3 to 0.15 for the sixth, and would reach zero at an eleventh.
    for (std::size_t i = 0; i < kShards.size(); ++i)
        mix_at(out, strike(kShards[i], kGlass, 0.1f), kAt[i], 0.3f - 0.03f * static_cast<float>(i));
    return out;
}

Samples hit_monster() {
    Samples out =
        render(Noise{.gate = 0.06f,
                     .env = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.0f, .release = 0.05f},
                     .lowpass = 900.0f,
                     .seed = 181});
    // This noise sweeps down from 1200 to 400 Hz over the duller thud, and the grunt follows 40 ms
    // later, as an answer to the blow.
    mix_at(
        out,
        render(Noise{.gate = 0.12f,
                     .env = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.0f, .release = 0.04f},
                     .gain = 0.6f,
                     .band_from = 1200.0f,
                     .band_to = 400.0f,
                     .q = 3.0f,
                     .seed = 182}),
        0.0);
    // The monster's grunt.
    mix_at(out,
           render(Tone{.wave = Wave::square,
                       .freq = 180.0f,
                       .freq_end = 120.0f,
                       .gate = 0.1f,
                       .env = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.5f, .release = 0.06f},
                       .gain = 0.4f,
                       .duty = 0.3f,
                       .lowpass = 800.0f}),
           0.04);
    return out;
}

Samples footstep() {
    // The gate closes before the decay is done: at 0.025 s the level is still about 17 %, and the
    // release takes it to zero by 0.055 s, which keeps the step short.
    Samples out =
        render(Noise{.gate = 0.025f,
                     .env = {.attack = 0.002f, .decay = 0.06f, .sustain = 0.0f, .release = 0.03f},
                     .lowpass = 600.0f,
                     .seed = 191});
    mix_at(out, thump(90.0f, 60.0f, 0.05f), 0.0, 0.5f);
    mix_at(out, burst(4000.0f, 1.0f, 0.01f, 192), 0.005, 0.15f);
    return out;
}

Samples door() {
    // The hinge creaks as the door swings, then it settles into its frame.
    Samples out =
        render(Tone{.wave = Wave::saw,
                    .freq = 140.0f,
                    .freq_end = 190.0f,
                    .gate = 0.55f,
                    .env = {.attack = 0.06f, .decay = 0.5f, .sustain = 0.7f, .release = 0.08f},
                    .gain = 0.5f,
                    .vibrato_hz = 3.0f,
                    .vibrato_semitones = 2.0f,
                    .lowpass = 2400.0f,
                    .highpass = 500.0f});
    // The creak's envelope ends at 0.55 + 0.08 = 0.63 s, so this light click overlaps its end and
    // the heavy thud follows 20 ms later. A longer creak needs all three closing sounds moved.
    mix_at(out, strike(1600.0f, kWood, 0.05f), 0.62, 0.5f);
    mix_at(out, strike(120.0f, kWood, 0.25f), 0.64, 0.9f);
    mix_at(out,
           render(Noise{.gate = 0.03f,
                        .env = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.0f, .release = 0.05f},
                        .gain = 0.6f,
                        .lowpass = 700.0f,
                        .seed = 201}),
           0.64);
    return out;
}

}  // namespace synth::clips
