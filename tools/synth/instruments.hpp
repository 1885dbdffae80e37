#pragma once
// The band: every instrument the music is played on. Each takes (frequency Hz, seconds
// held, velocity 0..1) and returns its note with the release; drums ignore the pitch.

#include "buffer.hpp"

namespace synth::band {

/// Soft electric piano (two-operator FM): the town's chords.
Samples keys(float freq, float seconds, float velocity);
/// Warm, slow string pad of detuned saws.
Samples pad(float freq, float seconds, float velocity);
/// Round sine bass.
Samples bass(float freq, float seconds, float velocity);
/// Nylon-ish plucked string.
Samples guitar(float freq, float seconds, float velocity);
/// Breathy ocarina-like whistle with eased-in vibrato: the tunes.
Samples whistle(float freq, float seconds, float velocity);
/// Music-box tine that rings on.
Samples music_box(float freq, float seconds, float velocity);
/// Wooden mallet bar.
Samples marimba(float freq, float seconds, float velocity);
/// Bright narrow square lead for the fights.
Samples chip_lead(float freq, float seconds, float velocity);

Samples kick(float freq, float seconds, float velocity);
Samples snare(float freq, float seconds, float velocity);
Samples brush(float freq, float seconds, float velocity);
Samples hat(float freq, float seconds, float velocity);
Samples shaker(float freq, float seconds, float velocity);
Samples rim(float freq, float seconds, float velocity);

}  // namespace synth::band
