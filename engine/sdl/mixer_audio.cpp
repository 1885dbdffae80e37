/*
 * Plays effects and music through SDL_mixer, giving callers a voice number for each sound started,
 * or 0 when nothing was. Sounds are loaded by name on first use and kept until the assets change.
 * An effect takes a free channel from a pool that grows, while music has the mixer's single music
 * stream, so later calls first compare the voice with the current music and then look up its
 * channel. If no device could be opened, the playback calls go to SilentAudio instead.
 */
#include "engine/sdl/mixer_audio.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/silent_audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/assets.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sdl_library.hpp"

namespace eng {

namespace {
// The pool doubles as it fills, 32, 64, 128, then 256 channels; beyond that new effects are
// dropped.
constexpr int first_channels = 32;
constexpr int most_channels = 256;

// Clamped first because SDL_mixer takes a negative volume as a query and would leave the level
// unchanged. 0.5 gives 64 of 128.
int mixer_volume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

struct MixerAudio::Impl {
    // Holds a value only while the mixer is open, which is what has_device() tests.
    std::optional<sdl::Subsystems> audio;
    SilentAudio silent;
    const Assets* assets = nullptr;
    // A null entry marks a sound that could not be loaded, so it is not looked for again at each
    // play.
    std::unordered_map<std::string, sdl::Chunk> effects;
    std::unordered_map<std::string, sdl::Music> tracks;
    std::unordered_map<int, int> channel_of;  ///< effect voice → channel
    std::vector<int> voice_on;                ///< channel → the voice that last took it
    int music_voice = 0;
    // Music and effects draw from one counter, so a number belongs to one or the other. It starts
    // at 1 because 0 means no voice.
    int next_voice = 1;

    Impl() {
        try {
            audio.emplace(SDL_INIT_AUDIO);
        } catch (const sdl::InitError& e) {
            log_once("audio-device",
                     std::string("no audio device (") + e.what() + "); playing in silence");
            return;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log_once("audio-device",
                     std::string("no audio device (") + Mix_GetError() + "); playing in silence");
            // Emptied so that has_device() is false and the destructor skips closing a mixer that
            // never opened.
            audio.reset();
            return;
        }
        // Not fatal: the device stays in use for sounds in other formats.
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            log_once("audio-ogg", std::string("no OGG support: ") + Mix_GetError());
        // Sized by what the mixer really allocated, since free_channel() takes this vector's size
        // as the channel count.
        voice_on.assign(static_cast<size_t>(Mix_AllocateChannels(first_channels)), 0);
    }

    // Chunks and music must be freed while the mixer is still open, so halt_all() empties the maps
    // here instead of leaving them to the members' own destruction, which comes after this body.
    ~Impl() {
        if (!audio) return;
        halt_all();
        Mix_CloseAudio();
        Mix_Quit();
    }

    // Playback stops before the maps are cleared, as a playing channel reads from its chunk.
    // `next_voice` runs on, so voices given out earlier match nothing afterwards.
    void halt_all() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        effects.clear();
        tracks.clear();
        channel_of.clear();
        std::fill(voice_on.begin(), voice_on.end(), 0);
        music_voice = 0;
    }

    // Until use_assets() has been called, every name counts as missing.
    std::optional<std::string> file_of(const std::string& name) {
        auto file = assets ? assets->file("sound", name) : std::nullopt;
        if (!file) log_once("sound:" + name, "no sound named " + name + "; not played");
        return file ? std::optional(file->string()) : std::nullopt;
    }

    Mix_Chunk* effect(const std::string& name) {
        if (auto it = effects.find(name); it != effects.end()) return it->second.get();
        sdl::Chunk chunk;
        if (auto file = file_of(name)) {
            chunk.reset(Mix_LoadWAV(file->c_str()));
            if (!chunk)
                log_once("sound:" + name, "sound " + *file + " not read: " + Mix_GetError());
        }
        return effects.emplace(name, std::move(chunk)).first->second.get();
    }

    Mix_Music* track(const std::string& name) {
        if (auto it = tracks.find(name); it != tracks.end()) return it->second.get();
        sdl::Music music;
        if (auto file = file_of(name)) {
            music.reset(Mix_LoadMUS(file->c_str()));
            if (!music)
                log_once("sound:" + name, "music " + *file + " not read: " + Mix_GetError());
        }
        return tracks.emplace(name, std::move(music)).first->second.get();
    }

    /// A channel nobody is playing on, growing the pool when every one is busy.
    int free_channel() {
        // Gives -1 when all are taken. A paused channel still counts as taken, so its sound is not
        // overwritten.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0 && static_cast<int>(voice_on.size()) < most_channels) {
            const int grown = std::min(most_channels, static_cast<int>(voice_on.size()) * 2);
            // The first new channel has the old count as its index: growing from 32 to 64 returns
            // channel 32. It must be read before the resize.
            channel = static_cast<int>(voice_on.size());
            voice_on.resize(static_cast<size_t>(Mix_AllocateChannels(grown)), 0);
        }
        if (channel < 0) log_once("audio-channels", "every sound channel is busy; sound dropped");
        return channel;
    }

    int play_music(const std::string& name, float volume, bool loop) {
        Mix_Music* music = track(name);
        if (!music) return 0;
        Mix_VolumeMusic(mixer_volume(volume));
        // The mixer counts plays for music but extra repeats for channels, so once is 1 here and 0
        // in play_effect(); -1 loops forever in both.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            log_once("music-play:" + name, "music " + name + " not played: " + Mix_GetError());
            return 0;
        }
        // The previous track's voice stops matching here, so a late stop() with it leaves the new
        // music alone.
        return music_voice = next_voice++;
    }

    int play_effect(const std::string& name, float volume, bool loop) {
        Mix_Chunk* chunk = effect(name);
        if (!chunk) return 0;
        const int channel = free_channel();
        if (channel < 0) return 0;
        Mix_Volume(channel, mixer_volume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
        const int voice = next_voice++;
        // The channel's former voice is forgotten, or stopping it would cut off the new sound. If
        // voice 5 ended on channel 3 and voice 9 takes it, 5 is erased and 9 maps to 3. A channel
        // not used before holds 0, which erases nothing.
        channel_of.erase(voice_on[static_cast<size_t>(channel)]);
        voice_on[static_cast<size_t>(channel)] = voice;
        channel_of[voice] = channel;
        return voice;
    }

    /// The channel still playing (or paused on) `voice`'s effect.
    std::optional<int> channel(int voice) const {
        // An effect that ended by itself keeps its entry until its channel is reused, which is why
        // playing() also asks the mixer.
        auto it = channel_of.find(voice);
        if (it == channel_of.end()) return std::nullopt;
        return it->second;
    }
};

MixerAudio::MixerAudio() : impl_(std::make_unique<Impl>()) {}
MixerAudio::~MixerAudio() = default;

bool MixerAudio::has_device() const {
    return impl_->audio.has_value();
}

// A different Assets object may give the same names other files, so everything is stopped and
// unloaded. Only the address is kept: `assets` must outlive its use here.
void MixerAudio::use_assets(const Assets& assets) {
    if (impl_->assets == &assets) return;
    if (has_device()) impl_->halt_all();
    impl_->assets = &assets;
}

int MixerAudio::play(const AudioClip& clip, float volume, bool loop, bool music) {
    if (!has_device()) return impl_->silent.play(clip, volume, loop, music);
    if (clip.empty()) return 0;
    return music ? impl_->play_music(clip.name, volume, loop)
                 : impl_->play_effect(clip.name, volume, loop);
}

void MixerAudio::stop(int voice) {
    if (!has_device()) return impl_->silent.stop(voice);
    // `music_voice` is 0 when there is no music, so without the first test a voice of 0 would
    // match it.
    if (voice != 0 && voice == impl_->music_voice) {
        Mix_HaltMusic();
        impl_->music_voice = 0;
    } else if (auto ch = impl_->channel(voice)) {
        Mix_HaltChannel(*ch);
    }
}

void MixerAudio::pause(int voice) {
    if (!has_device()) return impl_->silent.pause(voice);
    if (voice != 0 && voice == impl_->music_voice)
        Mix_PauseMusic();
    else if (auto ch = impl_->channel(voice))
        Mix_Pause(*ch);
}

void MixerAudio::resume(int voice) {
    if (!has_device()) return impl_->silent.resume(voice);
    if (voice != 0 && voice == impl_->music_voice)
        Mix_ResumeMusic();
    else if (auto ch = impl_->channel(voice))
        Mix_Resume(*ch);
}

void MixerAudio::set_volume(int voice, float volume) {
    if (!has_device()) return impl_->silent.set_volume(voice, volume);
    if (voice != 0 && voice == impl_->music_voice)
        Mix_VolumeMusic(mixer_volume(volume));
    else if (auto ch = impl_->channel(voice))
        Mix_Volume(*ch, mixer_volume(volume));
}

// A paused voice counts as not playing. The mixer is asked because `music_voice` stays set after a
// track runs out.
bool MixerAudio::playing(int voice) const {
    if (!has_device()) return impl_->silent.playing(voice);
    if (voice != 0 && voice == impl_->music_voice) return Mix_PlayingMusic() && !Mix_PausedMusic();
    if (auto ch = impl_->channel(voice)) return Mix_Playing(*ch) && !Mix_Paused(*ch);
    return false;
}

}  // namespace eng
