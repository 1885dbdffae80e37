#pragma once
// The list of every clip the game ships: its name (the path under assets/sounds without
// ".wav"), what it is for, and how it is made and finished.

#include <functional>
#include <string>
#include <vector>

#include "buffer.hpp"

namespace synth {

enum class Kind {
    effect,  ///< played once: faded at both ends, peaks at kEffectPeakDb
    loop,    ///< music that repeats: seamless, at kMusicRmsDb, well under the effects
};

inline constexpr float kEffectPeakDb = -3.0f;
/// Music plays under everything else for minutes on end, so it is set by its average
/// level (and its peaks stay below kMusicPeakMaxDb).
inline constexpr float kMusicRmsDb = -22.0f;
inline constexpr float kMusicPeakMaxDb = -6.0f;

struct ClipEntry {
    std::string name;
    std::string role;
    Kind kind;
    std::function<Samples()> make;
    float min_seconds;
    float max_seconds;
};

const std::vector<ClipEntry>& catalogue();

/// The clip as it is written: made, then finished for its kind.
Samples render_clip(const ClipEntry& entry);

}  // namespace synth
