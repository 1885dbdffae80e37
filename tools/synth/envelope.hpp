#pragma once
// Attack, decay, sustain, release. Decay and release fall exponentially (as struck and
// plucked things do) and the release reaches exactly zero, so a note never ends on a step.

namespace synth {

struct Adsr {
    float attack = 0.005f;  ///< seconds from 0 to full
    float decay = 0.1f;     ///< seconds for the fall towards `sustain` (to within 1 %)
    float sustain = 1.0f;   ///< level held while the note is held, 0..1
    float release = 0.05f;  ///< seconds from the level at note-off to 0

    /// The level `t` seconds into a note held for `gate` seconds.
    float level(float t, float gate) const;
    /// How long a note held for `gate` seconds sounds.
    float length(float gate) const { return gate + release; }
};

}  // namespace synth
