#pragma once
// Chords and the figures played over them: a progression is written once per piece and
// the pads, arpeggios and bass lines all follow it.
//
// Progression text: chord symbols separated by spaces, each lasting a bar unless written
// `SYMBOL:STEPS` (`F Am Bb Gm7:8 C7:8`). Symbols: a root (`C`, `F#`, `Bb`) and one of ``
// (major), `m`, `7`, `m7`, `maj7`, `6`, `sus2`, `sus4`, `7sus4`, `add9`.

#include <string_view>
#include <vector>

#include "sequencer.hpp"

namespace synth {

struct Chord {
    double start = 0.0;
    double length = 16.0;
    int root = 0;                ///< pitch class, C = 0
    std::vector<int> intervals;  ///< semitones above the root, the root (0) first
};

std::vector<Chord> parse_progression(std::string_view text, double bar_steps);

/// Which notes of a chord a figure plays: the lowest chord tones from `lowest` up, or,
/// with `from_root`, from the first root at or above `lowest`.
struct Voicing {
    int lowest = 48;
    int count = 4;
    bool from_root = false;
};
std::vector<int> voice_chord(const Chord& chord, const Voicing& voicing);

/// One hit of a figure: when (steps into the figure), how long, which voice of the chord
/// (-1: all of them) and how hard.
struct Hit {
    double at = 0.0;
    double length = 1.0;
    int voice = -1;
    float velocity = 0.8f;
};

/// The figure, `figure_steps` long, played over and over through every chord; hits are
/// cut at the chord's end.
Pattern play_figure(const std::vector<Chord>& chords, const std::vector<Hit>& figure,
                    double figure_steps, const Voicing& voicing);

/// Drum hits in a grid of one character a step: `x` hard, `o` medium, `-` soft, `.` rest
/// (spaces and `|` are ignored, for reading).
Pattern grid(std::string_view cells, int pitch = 60);

}  // namespace synth
