/*
 * Turns chord text into timed chords, chords into pitches, and pitches into note patterns, with
 * all times in steps. play_figure calls voice_chord once per chord and repeats the figure over the
 * result; grid builds drum patterns directly from text.
 */
#include "harmony.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

// The table is static, so the returned reference stays valid. An unknown suffix throws, which
// stops parse_progression.
const std::vector<int>& quality(std::string_view suffix) {
    static const std::map<std::string, std::vector<int>, std::less<>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},
        {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},     {"7sus4", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}},
    };
    const auto it = kQualities.find(suffix);
    if (it == kQualities.end()) throw std::invalid_argument("bad chord: " + std::string(suffix));
    return it->second;
}

}  // namespace

std::vector<Chord> parse_progression(std::string_view text, double bar_steps) {
    std::vector<Chord> chords;
    double at = 0.0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // With no space left, find returns npos and min turns it into the end of the text. Double
        // spaces give empty tokens, which are skipped below.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view token = text.substr(pos, end - pos);
        pos = end + 1;
        if (token.empty()) continue;
        const std::size_t colon = token.find(':');
        const std::string_view symbol = token.substr(0, colon);
        const double length = colon == std::string_view::npos
                                  ? bar_steps
                                  : std::stod(std::string(token.substr(colon + 1)));
        std::size_t root_end = 1;
        // A 'b' right after the root is read as a flat, never as part of the suffix.
        while (root_end < symbol.size() && (symbol[root_end] == '#' || symbol[root_end] == 'b')) {
            ++root_end;
        }
        // The added octave completes the note name for parse_pitch. The double remainder brings
        // even a negative pitch into 0..11.
        const int root =
            ((parse_pitch(std::string(symbol.substr(0, root_end)) + "4") % 12) + 12) % 12;
        chords.push_back({at, length, root, quality(symbol.substr(root_end))});
        at += length;
    }
    return chords;
}

std::vector<int> voice_chord(const Chord& chord, const Voicing& voicing) {
    std::vector<int> classes;
    // Intervals past an octave fold back: the 14 of add9 on C becomes class 2, the note D.
    for (int i : chord.intervals) classes.push_back((chord.root + i) % 12);
    int pitch = voicing.lowest;
    if (voicing.from_root) {
        while ((pitch % 12) != chord.root) ++pitch;
    }
    std::vector<int> notes;
    // Climbs by semitones and keeps the chord tones. Am from 48 gives 48, 52, 57, 60; with
    // from_root it gives 57, 60, 64, 69. The chord needs at least one interval, or the count is
    // never reached.
    for (; static_cast<int>(notes.size()) < voicing.count; ++pitch) {
        if (std::find(classes.begin(), classes.end(), pitch % 12) != classes.end()) {
            notes.push_back(pitch);
        }
    }
    return notes;
}

Pattern play_figure(const std::vector<Chord>& chords, const std::vector<Hit>& figure,
                    double figure_steps, const Voicing& voicing) {
    Pattern out;
    for (const Chord& chord : chords) {
        const std::vector<int> notes = voice_chord(chord, voicing);
        // The figure restarts with each chord, and figure_steps must be above zero for the loop to
        // advance.
        for (double base = 0.0; base < chord.length; base += figure_steps) {
            for (const Hit& hit : figure) {
                const double at = base + hit.at;
                if (at >= chord.length) continue;
                // A hit at step 14 lasting 4 in a 16-step chord is cut to 2.
                const double length = std::min(hit.length, chord.length - at);
                for (std::size_t v = 0; v < notes.size(); ++v) {
                    if (hit.voice >= 0 && static_cast<std::size_t>(hit.voice) != v) continue;
                    out.push_back({chord.start + at, length, notes[v], hit.velocity});
                }
            }
        }
    }
    return out;
}

Pattern grid(std::string_view cells, int pitch) {
    Pattern out;
    double at = 0.0;
    for (char c : cells) {
        if (c == ' ' || c == '|') continue;
        const float velocity = c == 'x' ? 1.0f : c == 'o' ? 0.6f : c == '-' ? 0.35f : 0.0f;
        if (velocity > 0.0f) out.push_back({at, 1.0, pitch, velocity});
        // Rests and unknown characters take up a step too, so "x.o-" hits at 0, 2 and 3.
        at += 1.0;
    }
    return out;
}

}  // namespace synth
