#pragma once
// A tiny sequencer: notes on a grid of steps, written in a short text form, played by
// instruments into a loop of fixed length at a fixed tempo.
//
// Note text: tokens separated by spaces, each `PITCHES:STEPS`, where PITCHES is a note
// name with octave (`C4`, `F#3`, `Bb5`), several joined by `+` for a chord, or `.` for a
// rest; `:STEPS` may be left out for one step. `C4+E4+G4:8 .:4 A4:4` is a chord of eight
// steps, a rest, then a note. A `|` between tokens marks a bar line, for the reader only.

#include <functional>
#include <string_view>
#include <vector>

#include "buffer.hpp"

namespace synth {

struct Note {
    double start = 0.0;   ///< steps from the start of the loop
    double length = 1.0;  ///< steps held
    int pitch = 60;       ///< MIDI note
    float velocity = 0.8f;
};
using Pattern = std::vector<Note>;

/// `(frequency Hz, seconds held, velocity 0..1)` → the note's sound, release included.
using Instrument = std::function<Samples(float, float, float)>;

/// MIDI number of a note name such as `C4`, `F#3` or `Bb5` (C4 = 60).
int parse_pitch(std::string_view name);
/// Notes written in the text form above, from step `start` on.
Pattern parse_notes(std::string_view text, double start = 0.0);
/// `pattern` played `times` times, `every` steps apart.
Pattern repeat(const Pattern& pattern, int times, double every);
/// Every note of `pattern` moved `steps` later.
Pattern shifted(Pattern pattern, double steps);
/// `a` and `b` as one pattern.
Pattern joined(Pattern a, const Pattern& b);

/// One voice of a piece: an instrument, its notes and where its sound goes.
struct Track {
    Instrument instrument;
    Pattern notes;
    float gain = 1.0f;
    float reverb_send = 0.0f;  ///< share sent to the room
    float echo_send = 0.0f;    ///< share sent to the tempo echo
};

/// A loop of `steps` grid steps at `bpm` beats a minute and `steps_per_beat` steps a beat.
class Song {
public:
    Song(double bpm, int steps_per_beat, int steps);

    /// Throws when a note starts outside the loop.
    void add(Track track);
    /// The echo repeats every `steps` steps, each `feedback` as loud as the last.
    void set_echo(double steps, float feedback) {
        echo_steps_ = steps;
        echo_feedback_ = feedback;
    }
    void set_room(float size, float wet) {
        room_size_ = size;
        room_wet_ = wet;
    }
    double step_seconds() const { return 60.0 / bpm_ / steps_per_beat_; }
    std::size_t loop_samples() const;

    /// The whole loop; sounds that ring past its end are folded back onto its start, so it
    /// repeats without a seam.
    Samples render() const;

private:
    double bpm_;
    int steps_per_beat_;
    int steps_;
    std::vector<Track> tracks_;
    double echo_steps_ = 3.0;
    float echo_feedback_ = 0.35f;
    float room_size_ = 0.6f;
    float room_wet_ = 1.0f;
};

}  // namespace synth
