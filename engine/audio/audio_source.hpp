#pragma once
// Plays sounds from its object: its own clip (Play, looping or not) and one-shots on top
// (PlayOneShot). Without sound (headless) it keeps the same bookkeeping: a clip that does not
// loop stops playing when its length has passed, on unscaled time, as the sound would.
//
// Every sound started is traced as {"kind":"sound","list":…,"index":…,"clip":…}: by default
// the list is the source's object path and the index 0; the game names its menu and effect
// sounds itself with a SoundLabel. A missing clip is logged once and plays nothing. A source
// on an inactive object is silent: deactivating stops its sounds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

class AudioOutput;

/// How a played sound is reported in the trace.
struct SoundLabel {
    std::string list;
    int32_t index = 0;
};

class AudioSource : public Component {
    ENG_COMPONENT(AudioSource)
public:
    AudioClip clip;
    /// 0..1; a change applies to what is playing within the frame.
    float volume = 1;
    bool loop = false;
    /// Silences without stopping.
    bool mute = false;
    /// Plays `clip` each time the object becomes active.
    bool playOnAwake = true;
    /// The clip or a one-shot is sounding (not paused). Kept by the source; not for setting.
    bool isPlaying = false;

    /// Plays `clip` from its start (a looping clip plays as music), stopping its last play.
    void Play();
    void Play(const SoundLabel& label);
    /// Plays `clip` once over whatever sounds, at `volume` times `volumeScale`.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    void PlayOneShot(const AudioClip& shot, float volumeScale, const SoundLabel& label);
    void Pause();
    void UnPause();
    /// Stops the clip and the one-shots.
    void Stop();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        int id = 0;
        float scale = 1;
        bool main = false;
        bool paused = false;
        double ends_at = 0;  ///< unscaled seconds; infinite when looping
        double paused_at = 0;
    };
    /// What a copy (a template instance) does not share: it starts silent.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        std::vector<Voice> voices;
        float applied_volume = -1;  ///< the effective volume the voices last got
    };

    void start(const AudioClip& what, float scale, bool looping, bool main,
               const SoundLabel& label);
    /// Drops the voices that ended, passes volume changes on, and recomputes isPlaying.
    void refresh();
    float effective_volume() const;
    double now() const;
    AudioOutput& output() const;
    SoundLabel own_label() const;

    Run run_;
};

}  // namespace eng
