/*
 * Turns note text into patterns and plays a song's tracks into a loop of fixed length. Parsing
 * keeps times in steps; they become seconds and samples only at render, so tempo never touches the
 * patterns. Rendering mixes the dry voices and two send buses, then runs the echo and after it the
 * room.
 */
#include "sequencer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "effects.hpp"
#include "rng.hpp"
#include "voice.hpp"

namespace synth {

namespace {

// Empty pieces are dropped, so doubled spaces do no harm. The parts are views into the text and
// must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find(sep, pos), text.size());
        if (end > pos) parts.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

}  // namespace

// Bb5 gives 11 - 1 + 12 * 6 = 82. A name without an octave number throws.
int parse_pitch(std::string_view name) {
    static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad note name: " + std::string(name));
    }
    int pitch = kLetter[name[0] - 'A'];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        pitch += name[i] == '#' ? 1 : -1;
    const int octave = std::stoi(std::string(name.substr(i)));
    return pitch + 12 * (octave + 1);
}

// In "C4+E4+G4:8 .:4 A4:4" the three chord notes share the start step, the rest only moves time
// on, and A4 lands at step 12.
Pattern parse_notes(std::string_view text, double start) {
    Pattern out;
    double at = start;
    for (std::string_view token : split(text, ' ')) {
        if (token == "|") continue;
        const std::size_t colon = token.find(':');
        const std::string_view pitches = token.substr(0, colon);
        const double steps =
            colon == std::string_view::npos ? 1.0 : std::stod(std::string(token.substr(colon + 1)));
        if (pitches != ".") {
            for (std::string_view p : split(pitches, '+')) {
                out.push_back({.start = at, .length = steps, .pitch = parse_pitch(p)});
            }
        }
        at += steps;
    }
    return out;
}

Pattern repeat(const Pattern& pattern, int times, double every) {
    Pattern out;
    for (int i = 0; i < times; ++i) out = joined(std::move(out), shifted(pattern, every * i));
    return out;
}

Pattern shifted(Pattern pattern, double steps) {
    for (Note& n : pattern) n.start += steps;
    return pattern;
}

Pattern joined(Pattern a, const Pattern& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Song::Song(double bpm, int steps_per_beat, int steps)
    : bpm_(bpm), steps_per_beat_(steps_per_beat), steps_(steps) {}

// Only the start is checked, as a tail may run past the end. A refused track leaves the song
// unchanged.
void Song::add(Track track) {
    for (const Note& n : track.notes) {
        if (n.start < 0.0 || n.start >= steps_) throw std::out_of_range("note outside the loop");
    }
    tracks_.push_back(std::move(track));
}

std::size_t Song::loop_samples() const {
    return samples_for(step_seconds() * steps_);
}

Samples Song::render() const {
    const std::size_t n = loop_samples();
    const double step = step_seconds();
    Samples mix(n, 0.0f), room_bus(n, 0.0f), echo_bus(n, 0.0f);
    std::uint32_t seed = 1;
    for (const Track& track : tracks_) {
        // Each track needs its own buffer because its two sends differ. Gain is already in it, so
        // turning a track down also lowers its sends.
        Samples voice(n, 0.0f);
        // A touch of uneven touch, the same every render, keeps repeated notes alive.
        Rng feel(seed++);
        // The seed follows track order, so inserting a track changes the feel of those after it. A
        // velocity of 0.8 varies between about 0.75 and 0.85.
        for (const Note& note : track.notes) {
            const float velocity = note.velocity * (1.0f + 0.06f * feel.bipolar());
            const Samples sound =
                track.instrument(midi_to_hz(static_cast<float>(note.pitch)),
                                 static_cast<float>(note.length * step), velocity);
            mix_wrapped(voice, sound, samples_for(note.start * step), track.gain);
        }
        for (std::size_t i = 0; i < n; ++i) {
            mix[i] += voice[i];
            room_bus[i] += voice[i] * track.reverb_send;
            echo_bus[i] += voice[i] * track.echo_send;
        }
    }
    // The delay is set in steps, so it follows the tempo: 3 steps at 120 bpm and 4 steps a beat is
    // 0.375 s.
    Echo echo(static_cast<float>(echo_steps_ * step), echo_feedback_, 2500.0f);
    const Samples echoes = run_looped(echo_bus, [&](float x) { return echo.process(x); });
    for (std::size_t i = 0; i < n; ++i) {
        mix[i] += echoes[i];
        // Half of each echo also goes to the room, so the echo must be finished before the reverb
        // runs.
        room_bus[i] += echoes[i] * 0.5f;
    }
    Reverb room(room_size_, 0.45f);
    const Samples wet = run_looped(room_bus, [&](float x) { return room.process(x); });
    for (std::size_t i = 0; i < n; ++i) mix[i] += wet[i] * room_wet_;
    return mix;
}

}  // namespace synth
