/*
 * Stands in for a mixer by keeping a table of voices; calls with an unknown id change nothing.
 */
#include "engine/audio/silent_audio.hpp"

namespace eng {

int SilentAudio::play(const AudioClip& clip, float volume, bool loop, bool music) {
    if (clip.empty()) return 0;
    // Ids count up from 1, leaving 0 to mean that nothing was started.
    const int id = next_++;
    voices_[id] = {clip, volume, loop, music};
    return id;
}

void SilentAudio::pause(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudio::resume(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

bool SilentAudio::playing(int voice) const {
    // Time does not end a voice here; AudioSource stops it when its length has passed.
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}

void SilentAudio::set_volume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

}  // namespace eng
