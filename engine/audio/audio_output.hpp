#pragma once
// Where audio sources send their sound: the mixer of the play backend, or a silent output
// that keeps the same bookkeeping (headless). Sources keep their own clock of when each clip
// ends, so the game hears the same "is playing" on both.

#include "engine/core/assets_ref.hpp"

namespace eng {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts `clip`; the music channel loops one track, effects overlap. Returns a voice
    /// id (> 0), or 0 when the clip cannot play (a missing clip logs once).
    virtual int play(const AudioClip& clip, float volume, bool loop, bool music) = 0;
    virtual void stop(int voice) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    /// 0 (silent) to 1.
    virtual void set_volume(int voice, float volume) = 0;
    /// The voice sounds now: started, not paused, not stopped, not ended or cut short.
    virtual bool playing(int voice) const = 0;
};

}  // namespace eng
