// The battle loop: quick and tense but still cute, in A minor.

#include "clips.hpp"
#include "harmony.hpp"
#include "instruments.hpp"

namespace synth::clips {

// Writes the battle music as one loop of eight 16-step chords, 128 steps or about 13.9 s at 138
// bpm. The chord list feeds the keys and the bass, while the lead is written out and the drums
// repeat a one-bar grid. Tracks are collected by the song and only turned into sound by the final
// render.
Samples battle_theme() {
    const auto chords = parse_progression("Am F G E Am F Dm E", 16);
    Song song(138.0, 4, 8 * 16);
    song.set_echo(2.0, 0.2f);
    song.set_room(0.4f, 0.7f);

    // The eight bars must total 128 steps, since bar marks are not counted: a slip in one length
    // shifts every later note against the chords.
    const Pattern riff = parse_notes(
        "A4:2 C5:2 E5:2 A5:2 G5:2 E5:2 C5:2 E5:2 | F5:2 A5:2 F5:2 C5:2 A4:4 C5:4 | "
        "G5:2 B5:2 G5:2 D5:2 B4:4 D5:4 | E5:4 G#5:4 B5:4 G#5:4 | "
        "A5:2 .:2 A5:2 G5:2 E5:4 C5:4 | F5:2 .:2 F5:2 E5:2 C5:4 A4:4 | "
        "D5:4 F5:4 A5:4 F5:4 | E5:2 F5:2 G#5:2 B5:2 E6:6 .:2");
    song.add({.instrument = band::chip_lead,
              .notes = riff,
              .gain = 0.8f,
              .reverb_send = 0.15f,
              .echo_send = 0.12f});

    const std::vector<Hit> stabs{{2, 1, -1, 0.6f}, {6, 1, -1, 0.5f}};
    song.add({.instrument = band::keys,
              .notes = play_figure(chords, stabs, 8, {.lowest = 57, .count = 3}),
              .gain = 0.45f,
              .reverb_send = 0.2f});
    const std::vector<Hit> drive{
        {0, 2, 0, 0.9f}, {2, 2, 3, 0.55f}, {4, 2, 0, 0.8f}, {6, 2, 3, 0.55f}};
    song.add({.instrument = band::bass,
              .notes = play_figure(chords, drive, 8, {.lowest = 33, .count = 4, .from_root = true}),
              .gain = 0.5f});

    // Eight copies, 16 steps apart, start at 0 to 112 and fill the loop exactly.
    song.add({.instrument = band::kick,
              .notes = repeat(grid("x...x...x...x..."), 8, 16),
              .gain = 0.55f});
    song.add({.instrument = band::snare,
              .notes = repeat(grid("....x.......x..o"), 8, 16),
              .gain = 0.7f,
              .reverb_send = 0.2f});
    song.add(
        {.instrument = band::hat, .notes = repeat(grid("o-o-o-o-o-o-o-o-"), 8, 16), .gain = 2.5f});
    return song.render();
}

}  // namespace synth::clips
