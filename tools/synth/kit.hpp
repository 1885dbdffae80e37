#pragma once
// The sound-effect kit: the struck bodies and the small gestures (blips, thumps, whooshes,
// bursts, brass) that the menu, effect and world clips are put together from.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "buffer.hpp"
#include "voice.hpp"

namespace synth::kit {

/// A bright bell: inharmonic partials that ring.
inline constexpr std::array<Mode, 4> kBell{
    {{1.0f, 1.0f, 0.9f}, {2.76f, 0.4f, 0.35f}, {5.4f, 0.2f, 0.15f}, {8.9f, 0.08f, 0.07f}}};
/// A small round chime: harmonic partials, for coins and pleasant signals.
inline constexpr std::array<Mode, 3> kChime{
    {{1.0f, 1.0f, 0.5f}, {2.0f, 0.3f, 0.25f}, {3.0f, 0.12f, 0.12f}}};
/// Scrap metal: a dense cluster of clashing partials.
inline constexpr std::array<Mode, 5> kMetal{{{1.0f, 1.0f, 0.5f},
                                             {2.57f, 0.7f, 0.35f},
                                             {4.1f, 0.5f, 0.25f},
                                             {5.9f, 0.35f, 0.18f},
                                             {7.3f, 0.25f, 0.1f}}};
/// Glass: high, thin and quick.
inline constexpr std::array<Mode, 4> kGlass{
    {{1.0f, 1.0f, 0.25f}, {2.32f, 0.6f, 0.18f}, {4.25f, 0.4f, 0.1f}, {6.63f, 0.3f, 0.06f}}};
/// Wood: a dull knock that dies at once.
inline constexpr std::array<Mode, 2> kWood{{{1.0f, 1.0f, 0.06f}, {2.3f, 0.3f, 0.03f}}};

/// A short pitched gesture: `wave` gliding from `from_hz` to `to_hz` over `gate` seconds.
Samples blip(Wave wave, float from_hz, float to_hz, float gate, float lowpass = 0.0f);
/// A body blow: a sine dropping from `from_hz` to `to_hz`, dying over `seconds`.
Samples thump(float from_hz, float to_hz, float seconds);
/// Air moving: a resonant band of noise sweeping from `from_hz` to `to_hz`.
Samples whoosh(float from_hz, float to_hz, float gate, float q, std::uint32_t seed);
/// A short crack or crunch: noise in a band around `band_hz`, gone in `seconds`.
Samples burst(float band_hz, float q, float seconds, std::uint32_t seed);
/// The soft "bloop" of a panel: two sine glides, up an octave when `rising`, else down.
Samples pop(bool rising, float base_hz);
/// A soft brass note (saw through a filter that opens as the note speaks).
Samples brass(float freq, float gate, float vibrato_semitones = 0.0f);
/// A quick run of notes (MIDI numbers), each `spacing` seconds after the last, played
/// by `play(freq)`.
template <class Play>
Samples run(std::initializer_list<float> notes, float spacing, Play&& play) {
    Samples out;
    float at = 0.0f;
    for (float n : notes) {
        mix_at(out, play(midi_to_hz(n)), at);
        at += spacing;
    }
    return out;
}

}  // namespace synth::kit
