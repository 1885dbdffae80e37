#pragma once
// The headless audio output: plays nothing, but keeps which voices are playing or paused and
// how loud, so that audio sources behave as they do with sound and tests can see it.

#include <map>

#include "engine/audio/audio_output.hpp"

namespace eng {

class SilentAudio final : public AudioOutput {
public:
    struct Voice {
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        bool music = false;
        bool paused = false;
    };

    int play(const AudioClip& clip, float volume, bool loop, bool music) override;
    void stop(int voice) override { voices_.erase(voice); }
    void pause(int voice) override;
    void resume(int voice) override;
    void set_volume(int voice, float volume) override;
    bool playing(int voice) const override;

    /// The voices not yet stopped, by id.
    const std::map<int, Voice>& voices() const { return voices_; }

private:
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace eng
