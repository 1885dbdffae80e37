#pragma once
// Sound through SDL2_mixer: one music channel (a looping track that pause, resume and volume
// act on) and effect channels that overlap, grown when all are busy. Clips are read once
// and kept by name; a missing clip is logged once and plays nothing. Without an audio
// device the output is silent (logged once) but keeps the same bookkeeping.

#include <memory>

#include "engine/audio/audio_output.hpp"

namespace eng {

class Assets;

class MixerAudio final : public AudioOutput {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    /// Where clips are found by name; stops every sound when it changes.
    void use_assets(const Assets& assets);
    /// An audio device is open (else everything plays in silence).
    bool has_device() const;

    int play(const AudioClip& clip, float volume, bool loop, bool music) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void set_volume(int voice, float volume) override;
    bool playing(int voice) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
