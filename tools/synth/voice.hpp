#pragma once
// The building blocks every clip is made of: a shaped tone, shaped noise, struck modes
// (bells, metal, glass) and a plucked string.

#include <cstdint>
#include <span>

#include "buffer.hpp"
#include "envelope.hpp"
#include "oscillator.hpp"

namespace synth {

/// One oscillator through an envelope, with an optional pitch sweep, vibrato and tone.
struct Tone {
    Wave wave = Wave::sine;
    float freq = 440.0f;       ///< Hz at the start
    float freq_end = 0.0f;     ///< Hz at the end of the gate; 0 keeps `freq`
    float sweep_curve = 1.0f;  ///< >1 holds the start pitch longer, <1 leaves it sooner
    float gate = 0.2f;         ///< seconds held; the clip lasts gate + release
    Adsr env{};
    float gain = 1.0f;
    float vibrato_hz = 0.0f;
    float vibrato_semitones = 0.0f;
    float duty = 0.5f;      ///< square only
    float lowpass = 0.0f;   ///< Hz, 0 = open
    float highpass = 0.0f;  ///< Hz, 0 = open
    std::uint32_t seed = 1;
};
Samples render(const Tone& t);

/// White noise through an envelope and filters; a band that sweeps from `band_from` to
/// `band_to` Hz makes whooshes, a fixed narrow band makes crunches and hisses.
struct Noise {
    float gate = 0.2f;
    Adsr env{};
    float gain = 1.0f;
    float band_from = 0.0f;  ///< Hz, 0 = no band filter
    float band_to = 0.0f;    ///< Hz, 0 keeps `band_from`
    float q = 1.0f;
    float lowpass = 0.0f;
    float highpass = 0.0f;
    std::uint32_t seed = 1;
};
Samples render(const Noise& n);

/// One partial of a struck body: frequency ratio to the fundamental, level, and the
/// seconds it takes to die away.
struct Mode {
    float ratio;
    float amp;
    float decay;
};
/// A struck body as a sum of decaying partials (partials above the band limit are left out).
Samples strike(float freq, std::span<const Mode> modes, float seconds, float attack = 0.001f);

/// A plucked string (Karplus-Strong). `brightness` 0..1 is the pick's hardness, `decay`
/// the seconds until it fades to 1 %.
Samples pluck(float freq, float seconds, float brightness, float decay, std::uint32_t seed);

/// Frequency of a MIDI note (69 = A4 = 440 Hz).
float midi_to_hz(float note);

}  // namespace synth
