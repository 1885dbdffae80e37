// bgm 2, the night: a slow, dreamy music box over a soft pad, in D.

#include "clips.hpp"
#include "harmony.hpp"
#include "instruments.hpp"

namespace synth::clips {

// Writes the night music as a 256-step loop, about 54.9 s at 70 bpm, with no drums. A written
// music-box melody floats over three parts drawn from the same sixteen chords: rippling keys, a
// pad held for the full bar and one long bass note a bar. The slow echo and large room fill the
// gaps.
Samples night_theme() {
    const auto chords = parse_progression(
        "Dmaj7 Bm7 Gmaj7 Asus4 Dmaj7 F#m7 Gmaj7 Em7 "
        "Gmaj7 F#m7 Em7 Dmaj7 Bm7 Em7 Gmaj7 A7sus4",
        16);
    Song song(70.0, 4, 16 * 16);
    song.set_echo(3.0, 0.4f);
    song.set_room(0.85f, 1.0f);

    const Pattern tune = parse_notes(
        "F#5:8 A5:4 C#6:4 | D6:8 C#6:4 A5:4 | B5:12 A5:4 | E5:12 .:4 | "
        "F#5:4 E5:4 F#5:4 A5:4 | C#6:8 B5:4 A5:4 | B5:8 F#5:4 G5:4 | E5:16 | "
        "D5:4 G5:4 B5:8 | A5:8 E5:8 | G5:4 F#5:4 E5:4 D5:4 | F#5:12 .:4 | "
        "D5:4 F#5:4 B5:8 | G5:8 F#5:4 E5:4 | D5:8 B4:4 D5:4 | E5:12 .:4");
    song.add({.instrument = band::music_box,
              .notes = tune,
              .gain = 0.9f,
              .reverb_send = 0.5f,
              .echo_send = 0.3f});

    // Keys ripple up and back down each chord, quietly, like breathing.
    std::vector<Hit> ripple;
    // Index 4 is the fifth chord tone, so the keys' voicing below needs a count of 5.
    constexpr int kOrder[] = {0, 1, 2, 3, 4, 3, 2, 1};
    // Hits start at steps 0, 2, up to 14, with the first one louder to mark the bar. Each is held
    // for three steps and so laps over the next.
    for (int i = 0; i < 8; ++i) ripple.push_back({2.0 * i, 3, kOrder[i], i == 0 ? 0.45f : 0.3f});
    song.add({.instrument = band::keys,
              .notes = play_figure(chords, ripple, 16, {.lowest = 57, .count = 5}),
              .gain = 0.7f,
              .reverb_send = 0.4f,
              .echo_send = 0.1f});
    song.add({.instrument = band::pad,
              .notes = play_figure(chords, {{0, 16, -1, 0.7f}}, 16, {.lowest = 50, .count = 4}),
              .gain = 0.4f,
              .reverb_send = 0.5f});
    song.add({.instrument = band::bass,
              .notes = play_figure(chords, {{0, 14, 0, 0.6f}}, 16,
                                   {.lowest = 38, .count = 1, .from_root = true}),
              .gain = 0.4f});
    return song.render();
}

}  // namespace synth::clips
