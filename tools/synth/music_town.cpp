// bgm 0, the town: a cosy, lilting tune in F for the street, the shelter and home.

#include "clips.hpp"
#include "harmony.hpp"
#include "instruments.hpp"

namespace synth::clips {

// Writes the town music as a 320-step loop, about 52.2 s at 92 bpm. A whistle carries the written
// melody over keys, bass and pad, which all take their notes from one chord list, with light
// percussion repeating bar by bar. Melody, chords and drum repeats each have to cover the same 20
// bars.
Samples town_theme() {
    // There are 21 chords in 20 bars: the last bar is split between Gm7 and C7, eight steps each,
    // which leads back to the opening F.
    const auto chords = parse_progression(
        "F Am Bb C F Dm Gm7 C7 "
        "Bb C Am Dm Gm7 C7 F F7 "
        "Bb Bbm Am Gm7:8 C7:8",
        16);
    Song song(92.0, 4, 20 * 16);
    song.set_echo(3.0, 0.3f);
    song.set_room(0.65f, 0.9f);

    // Some bars here have no mark between them where one string ends and the next begins. That
    // does not affect the timing, as the parser skips the marks and counts only the lengths.
    const Pattern tune = parse_notes(
        "A4:4 C5:4 F5:6 E5:2 | E5:4 C5:4 A4:8 | D5:6 C5:2 Bb4:4 D5:4 | C5:12 .:4 "
        "A4:4 C5:4 F5:4 A5:4 | G5:6 F5:2 D5:8 | Bb4:4 D5:4 F5:4 E5:4 | E5:8 G5:4 .:4 "
        "F5:4 D5:4 Bb4:4 D5:4 | C5:4 E5:4 G5:8 | A5:6 G5:2 E5:4 C5:4 | D5:8 F5:4 A5:4 "
        "Bb5:4 A5:2 G5:2 F5:4 D5:4 | E5:4 G5:4 Bb5:4 G5:4 | A5:12 .:4 | A5:4 F5:4 Eb5:4 C5:4 "
        "D5:8 F5:8 | Db5:8 F5:4 Db5:4 | C5:8 E5:4 A4:4 | Bb4:4 D5:4 E5:4 G4:4");
    song.add({.instrument = band::whistle,
              .notes = tune,
              .gain = 0.9f,
              .reverb_send = 0.35f,
              .echo_send = 0.18f});

    // The keys lean on the off-beats a little, which is what makes it lilt.
    const std::vector<Hit> comp{
        {0, 6, -1, 0.7f}, {6, 2, -1, 0.45f}, {8, 6, -1, 0.6f}, {14, 2, -1, 0.4f}};
    song.add({.instrument = band::keys,
              .notes = play_figure(chords, comp, 16, {.lowest = 53, .count = 4}),
              .gain = 0.45f,
              .reverb_send = 0.25f});
    // The bass holds for six steps and then rests for two before its second note, which leaves
    // room for the keys' off-beat at step 6.
    const std::vector<Hit> walk{{0, 6, 0, 0.9f}, {8, 4, 2, 0.7f}, {12, 4, 0, 0.6f}};
    song.add({.instrument = band::bass,
              .notes = play_figure(chords, walk, 16, {.lowest = 40, .count = 3, .from_root = true}),
              .gain = 0.55f});
    song.add({.instrument = band::pad,
              .notes = play_figure(chords, {{0, 16, -1, 0.6f}}, 16, {.lowest = 60, .count = 3}),
              .gain = 0.5f,
              .reverb_send = 0.4f});

    // 20 copies of a 16-step grid match the 20 bars of the song.
    song.add({.instrument = band::kick,
              .notes = repeat(grid("x.......o......."), 20, 16),
              .gain = 0.5f});
    song.add({.instrument = band::rim,
              .notes = repeat(grid("....x.......x..o"), 20, 16),
              .gain = 1.0f,
              .reverb_send = 0.2f});
    song.add({.instrument = band::shaker,
              .notes = repeat(grid("-.o.-.o.-.o.-.oo"), 20, 16),
              .gain = 1.0f});
    return song.render();
}

}  // namespace synth::clips
