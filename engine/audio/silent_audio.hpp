#pragma once
// The headless audio output: plays nothing, but keeps which voices are playing or paused so
// that audio sources behave as they do with sound.

#include <map>

#include "engine/audio/audio_output.hpp"

namespace eng {

class SilentAudio final : public AudioOutput {
public:
    int play(const AudioClip& clip, float volume, bool loop, bool music) override;
    void stop(int voice) override { voices_.erase(voice); }
    void pause(int voice) override;
    void resume(int voice) override;
    void set_volume(int voice, float volume) override;
    bool playing(int voice) const override;

private:
    struct Voice {
        float volume;
        bool loop;
        bool paused = false;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace eng
