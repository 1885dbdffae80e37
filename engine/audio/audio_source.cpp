/*
 * Plays clips through the backend's output and keeps a list of the voices it started, each with
 * the time it should end on the unscaled clock. Both kinds of play go through start(), which finds
 * the file, asks for its length, starts the voice and records it. Update() runs refresh() each
 * frame, and a successful start, Pause, UnPause and Stop run it too, so isPlaying is right as soon
 * as they return.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/clip_length.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace eng {

ENG_DESCRIBE(AudioSource, Component) {
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("loop", &AudioSource::loop);
    t.field("mute", &AudioSource::mute);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("isPlaying", &AudioSource::isPlaying);
    // Play and PlayOneShot are overloaded, so the casts choose the forms without a SoundLabel,
    // which report under the object's own path.
    t.op("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play));
    t.op("PlayOneShot",
         static_cast<void (AudioSource::*)(const AudioClip&, float)>(&AudioSource::PlayOneShot));
    t.op("Pause", &AudioSource::Pause);
    t.op("UnPause", &AudioSource::UnPause);
    t.op("Stop", &AudioSource::Stop);
}

namespace {
/// Taken for a clip whose header says nothing of its length.
constexpr double unknown_length = 1.0;
}  // namespace

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    refresh();
}

AudioOutput& AudioSource::output() const {
    return engine().backend().audio();
}

double AudioSource::now() const {
    return engine().time().unscaled_time();
}

SoundLabel AudioSource::own_label() const {
    return {object().path(), 0};
}

float AudioSource::effective_volume() const {
    // Muting only brings the volume to 0: the voices stay in the list and their end times keep
    // approaching.
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    Play(own_label());
}

void AudioSource::Play(const SoundLabel& label) {
    // Resumes the whole source, so one-shots that were paused sound again too. Only the main voice
    // is then replaced.
    UnPause();
    for (const Voice& v : run_.voices)
        if (v.main) output().stop(v.id);
    std::erase_if(run_.voices, [](const Voice& v) { return v.main; });
    start(clip, 1, loop, true, label);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    PlayOneShot(shot, volumeScale, own_label());
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale, const SoundLabel& label) {
    start(shot, volumeScale, false, false, label);
}

void AudioSource::start(const AudioClip& what, float scale, bool looping, bool main,
                        const SoundLabel& label) {
    if (what.empty()) return;
    const auto file = engine().assets().file(AudioClip::kind, what.name);
    if (!file) {
        log_once("sound:" + what.name, "no sound named " + what.name + "; not played");
        return;
    }
    const auto length = clip_length(*file);
    if (!length)
        log_once(
            "sound length:" + what.name,
            fmt::format("length of sound {} unknown; taken as {} s", what.name, unknown_length));
    // A looping clip is the music; one music track plays at a time.
    const int id = output().play(what, effective_volume() * scale, looping, looping);
    // The output refused the clip, so there is no voice to record and no sound to trace.
    if (id == 0) return;
    // A 2.5 s clip started at 12.0 ends at 14.5. Infinity is never reached by the clock, so a
    // looping voice goes only when it is stopped or the output no longer plays it.
    const double ends_at =
        looping ? std::numeric_limits<double>::infinity() : now() + length.value_or(unknown_length);
    run_.voices.push_back({id, scale, main, false, ends_at, 0});
    engine().emit("sound", {{"list", label.list}, {"index", label.index}, {"clip", what.name}});
    refresh();
}

void AudioSource::Pause() {
    for (Voice& v : run_.voices) {
        // A second Pause must not overwrite paused_at, or the time already spent paused would be
        // lost from the end time.
        if (v.paused) continue;
        v.paused = true;
        v.paused_at = now();
        output().pause(v.id);
    }
    refresh();
}

void AudioSource::UnPause() {
    for (Voice& v : run_.voices) {
        if (!v.paused) continue;
        v.paused = false;
        // Moves the end by the length of the pause: due at 14.5, paused at 13 and resumed at 20,
        // the voice now ends at 21.5, with the same 1.5 s left.
        v.ends_at += now() - v.paused_at;
        output().resume(v.id);
    }
    refresh();
}

void AudioSource::Stop() {
    for (const Voice& v : run_.voices) output().stop(v.id);
    run_.voices.clear();
    refresh();
}

void AudioSource::refresh() {
    const double t = now();
    AudioOutput& out = output();
    std::erase_if(run_.voices, [&](const Voice& v) {
        // A paused voice keeps its place; a sounding one ends with its length or its output.
        const bool over = !v.paused && (t >= v.ends_at || !out.playing(v.id));
        // The output is told even when only the clock ran out, because it may still hold the
        // voice; SilentAudio keeps one until stop().
        if (over) out.stop(v.id);
        return over;
    });
    // Comes after the erasing, so only live voices are updated. applied_volume starts at -1,
    // outside 0..1, so the first refresh always passes the volume on: volume 0.5 with scale 0.8
    // gives 0.4.
    if (const float vol = effective_volume(); vol != run_.applied_volume) {
        run_.applied_volume = vol;
        for (const Voice& v : run_.voices) out.set_volume(v.id, vol * v.scale);
    }
    isPlaying = std::any_of(run_.voices.begin(), run_.voices.end(),
                            [](const Voice& v) { return !v.paused; });
}

}  // namespace eng
