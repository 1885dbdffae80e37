// bgm 1, the field: a plucky walking tune in G for the junkyards and back streets.

#include "clips.hpp"
#include "harmony.hpp"
#include "instruments.hpp"

namespace synth::clips {

// Writes the field music as a 384-step loop, about 49.7 s at 116 bpm, in three sections of eight
// bars. Two lead instruments share the melody: the sections keep their own absolute start steps,
// so each lead can be given its part without further shifting. Guitar and bass follow one chord
// list through repeating figures, and the drums repeat a one-bar grid 24 times. The chords, melody
// and drum repeats must be changed together if the length changes.
Samples field_theme() {
    const auto chords = parse_progression(
        "G D Em C G D C D "
        "Em C G D Em C Am7 D7 "
        "C D Bm Em Am7 D G D7",
        16);
    Song song(116.0, 4, 24 * 16);
    // Three steps are three quarters of a beat, about 0.39 s here, so the repeats fall between the
    // beats.
    song.set_echo(3.0, 0.25f);
    song.set_room(0.5f, 0.8f);

    const Pattern verse = parse_notes(
        "B4:2 D5:2 G5:4 F#5:2 E5:2 D5:4 | A4:2 D5:2 F#5:4 E5:2 D5:2 A4:4 | "
        "G4:2 B4:2 E5:4 D5:2 B4:2 G4:4 | E5:6 D5:2 C5:4 .:4 | "
        "B4:2 D5:2 G5:4 A5:2 B5:2 G5:4 | F#5:4 A5:4 D5:8 | "
        "E5:2 G5:2 E5:2 C5:2 D5:2 E5:2 G5:4 | F#5:8 .:4 A4:4");
    // Starts at step 128, right after the eight 16-step bars of the verse.
    const Pattern chorus = parse_notes(
        "B4:4 E5:4 G5:2 F#5:2 E5:4 | G5:4 E5:4 C5:8 | D5:4 G5:4 B5:4 A5:2 G5:2 | F#5:12 .:4 | "
        "E5:2 G5:2 B5:4 A5:2 G5:2 E5:4 | E5:2 G5:2 C6:4 B5:2 A5:2 G5:4 | A5:4 G5:4 E5:4 C5:4 | "
        "D5:4 F#5:4 A5:4 C6:4",
        128);
    // Starts at step 256 and ends at 384, the end of the loop.
    const Pattern bridge = parse_notes(
        "G5:2 .:2 E5:2 .:2 G5:4 .:4 | A5:2 .:2 F#5:2 .:2 A5:4 .:4 | B5:4 F#5:4 D5:4 B4:4 | "
        "E5:8 G5:4 B5:4 | C6:4 B5:2 A5:2 G5:4 E5:4 | F#5:4 E5:2 D5:2 E5:4 F#5:4 | "
        "G5:8 D5:4 B4:4 | A4:4 C5:4 D5:4 A4:4",
        256);
    // The mallets carry the walk; the whistle takes the middle verse for a change of colour.
    song.add({.instrument = band::marimba,
              .notes = joined(verse, bridge),
              .gain = 1.0f,
              .reverb_send = 0.25f,
              .echo_send = 0.12f});
    song.add({.instrument = band::whistle,
              .notes = chorus,
              .gain = 0.85f,
              .reverb_send = 0.35f,
              .echo_send = 0.15f});

    // A note is plucked every two steps but held for three, so each overlaps the next by one step
    // and the picking stays connected.
    const std::vector<Hit> picking{{0, 3, 0, 0.8f},  {2, 3, 2, 0.55f}, {4, 3, 3, 0.65f},
                                   {6, 3, 1, 0.5f},  {8, 3, 0, 0.75f}, {10, 3, 2, 0.5f},
                                   {12, 3, 3, 0.6f}, {14, 3, 1, 0.5f}};
    song.add({.instrument = band::guitar,
              .notes = play_figure(chords, picking, 16, {.lowest = 55, .count = 4}),
              .gain = 1.4f,
              .reverb_send = 0.2f});
    const std::vector<Hit> bounce{{0, 3, 0, 0.9f},  {4, 2, 2, 0.7f},  {6, 2, 3, 0.55f},
                                  {8, 3, 0, 0.85f}, {12, 2, 2, 0.7f}, {14, 2, 1, 0.55f}};
    song.add(
        {.instrument = band::bass,
         .notes = play_figure(chords, bounce, 16, {.lowest = 40, .count = 4, .from_root = true}),
         .gain = 0.5f});

    // 24 bars of 16 steps; a 25th would start at step 384, and adding it to the song would throw.
    song.add({.instrument = band::kick,
              .notes = repeat(grid("x.....x.x......."), 24, 16),
              .gain = 0.45f});
    song.add({.instrument = band::snare,
              .notes = repeat(grid("....o.......o..."), 24, 16),
              .gain = 0.8f,
              .reverb_send = 0.25f});
    song.add(
        {.instrument = band::hat, .notes = repeat(grid("-.o.-.o.-.o.-.o-"), 24, 16), .gain = 2.0f});
    return song.render();
}

}  // namespace synth::clips
