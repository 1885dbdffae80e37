// Audio sources over the silent output: what plays, for how long, how loud, and what the
// trace says of it.
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_length.hpp"
#include "engine/audio/silent_audio.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Writes the low byte first whatever the host's byte order, as WAV and Ogg headers want: 22050,
// which is 0x5622, becomes the bytes 22 56. The wider writers are built on this one.
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}
// Low half first, so the four bytes come out little-endian too: 44100 becomes 44 AC 00 00.
void put32(std::ofstream& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}
void put64(std::ofstream& out, uint64_t v) {
    put32(out, uint32_t(v & 0xffffffff));
    put32(out, uint32_t(v >> 32));
}

/// A PCM WAV of silence; `extra` puts an odd-sized chunk between the format and the data.
void write_wav(const fs::path& file, uint32_t rate, uint16_t channels, uint16_t bits,
               uint32_t frames, bool extra = false) {
    // Binary mode keeps bytes that look like line ends from being translated on platforms that do
    // so, which would shift the chunks.
    std::ofstream out(file, std::ios::binary);
    // A frame is one sample for each channel. For half.wav a block is 2 * 16 / 8 = 4 bytes, and
    // 11025 frames make 44100 bytes of data.
    const uint32_t block = channels * bits / 8, data = frames * block;
    out << "RIFF";
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk with its header,
    // 14 for the extra chunk if present, 8 for the data header, then the data. quarter.wav gives 4
    // + 24 + 8 + 2000 = 2036.
    put32(out, 4 + 24 + (extra ? 8 + 6 : 0) + 8 + data);
    out << "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    // Bytes per second, the figure that turns a data size into a length: half.wav has 22050 * 4 =
    // 88200, and 44100 / 88200 is 0.5 s.
    put32(out, rate * block);
    put16(out, uint16_t(block));
    put16(out, bits);
    if (extra) {
        out << "LIST";
        // The declared size leaves out the padding byte, as RIFF prescribes. A reader that skips 5
        // bytes instead of 6 lands one byte early and misses the data chunk.
        put32(out, 5);
        out.write("abcde\0", 6);  // padded to an even size
    }
    out << "data";
    put32(out, data);
    out << std::string(data, '\x80');
}

// One Ogg page with a single segment. The segment's length is one byte and 255 would mean that the
// packet continues, so a payload must stay below 255 bytes; the ones used here are 30, 200 and
// 100.
void write_ogg_page(std::ofstream& out, uint64_t granule, uint32_t sequence,
                    const std::string& payload) {
    out << "OggS";
    out.put(0);
    // Flag 2 marks the first page of a stream. The last page gets no flag of its own, so a reader
    // has to find it by its place in the file.
    out.put(sequence == 0 ? 2 : 0);
    put64(out, granule);
    put32(out, 1);
    put32(out, sequence);
    // The checksum field stays zero, so these pages suit only a reader that does not verify it.
    put32(out, 0);
    out.put(1);
    out.put(char(payload.size()));
    out << payload;
}

/// The pages an Ogg Vorbis length is read from: the identification header and the last page.
void write_ogg(const fs::path& file, uint32_t rate, uint64_t samples) {
    std::ofstream out(file, std::ios::binary);
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The 12 bytes are the packet type, "vorbis", a four-byte version and the channel count.
    std::string id("\x01vorbis\0\0\0\0\x01", 12);
    // The sample rate follows, low byte first.
    for (int i = 0; i < 4; ++i) id += char((rate >> (8 * i)) & 0xff);
    write_ogg_page(out, 0, 0, id + std::string(14, '\0'));
    // A page in the middle with half the position: a reader that stopped here would report 0.75 s
    // for long.ogg instead of 66150 / 44100 = 1.5 s.
    write_ogg_page(out, samples / 2, 1, std::string(200, 'x'));
    write_ogg_page(out, samples, 2, std::string(100, 'y'));
}

/// A data root of its own, with sounds: test/quarter (0.25 s), test/half (0.5 s).
struct SoundFolder {
    // The root is declared further down but is initialised before this body runs, so sounds() can
    // be used here.
    SoundFolder() {
        fs::create_directories(sounds());
        write_wav(sounds() / "quarter.wav", 8000, 1, 8, 2000);
        write_wav(sounds() / "half.wav", 22050, 2, 16, 11025, true);
        write_ogg(sounds() / "long.ogg", 44100, 66150);
        std::ofstream(sounds() / "broken.wav") << "not a sound";
    }
    // The folder behind clip names that begin with "test/": "test/quarter" is quarter.wav in here.
    fs::path sounds() const { return root / "assets" / "sounds" / "test"; }
    test_support::TempDir root{"scrapheart-audio"};
};

struct Length {
    const char* file;
    // Empty when no length can be had, be it from a file that is no sound or from one that does
    // not exist.
    std::optional<double> seconds;
};

class AudioClipLength : public ::testing::TestWithParam<Length> {};

TEST_P(AudioClipLength, ComesFromTheHeader) {
    SoundFolder folder;
    // Exact equality works because 0.25, 0.5 and 1.5 have exact binary forms. A row with a length
    // such as 0.1 might need a tolerance.
    EXPECT_EQ(clip_length(folder.sounds() / GetParam().file), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(AudioCases, AudioClipLength,
                         ::testing::Values(Length{"quarter.wav", 0.25}, Length{"half.wav", 0.5},
                                           Length{"long.ogg", 1.5},
                                           Length{"broken.wav", std::nullopt},
                                           Length{"absent.wav", std::nullopt}));

// The order of the members matters: the engine is built on the folder's path, so the sounds must
// be written first, and the object and the output are references into the engine. The cast throws
// std::bad_cast if the backend's audio is not the silent one.
struct AudioFixture : ::testing::Test {
    SoundFolder folder;
    TestEngine t{folder.root.path()};
    Object& object = t.scene().CreateObject("speaker");
    const SilentAudio& out = dynamic_cast<SilentAudio&>(t.engine.backend().audio());

    // Sets the fields before the component is attached, so it never sits on the object half
    // configured. With playOnAwake off, a test decides when the sound starts.
    AudioSource& source(const std::string& clip, bool loop = false) {
        auto made = std::make_unique<AudioSource>();
        made->clip.name = clip;
        made->loop = loop;
        made->playOnAwake = false;
        return *static_cast<AudioSource*>(object.AddComponent(std::move(made)));
    }
    // Follows the iteration order of voices(); the volume test expects the clip there before the
    // one-shot that was started after it.
    std::vector<float> volumes() const {
        std::vector<float> v;
        for (const auto& [id, voice] : out.voices()) v.push_back(voice.volume);
        return v;
    }
};

TEST_F(AudioFixture, ClipPlaysForItsLengthThenStops) {
    AudioSource& s = source("test/quarter");
    s.Play();
    EXPECT_TRUE(s.isPlaying);
    t.frames(14);
    EXPECT_TRUE(s.isPlaying);
    t.frames(1);  // 15 frames: 0.25 s
    EXPECT_FALSE(s.isPlaying);
    EXPECT_TRUE(out.voices().empty());
}

TEST_F(AudioFixture, LoopingClipPlaysOnAsMusic) {
    AudioSource& s = source("test/quarter", true);
    s.Play();
    // Far beyond the 15 frames the clip lasts once, so only looping keeps it alive.
    t.frames(100);
    EXPECT_TRUE(s.isPlaying);
    ASSERT_EQ(out.voices().size(), 1u);
    EXPECT_TRUE(out.voices().begin()->second.music);
}

TEST_F(AudioFixture, PauseHoldsTheClipAndItsClock) {
    AudioSource& s = source("test/quarter");
    s.Play();
    t.frames(5);
    s.Pause();
    EXPECT_FALSE(s.isPlaying);
    t.frames(100);
    // The paused voice stays with the output although 100 frames have gone by; it is held, not
    // ended.
    EXPECT_EQ(out.voices().size(), 1u);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying);
    // 5 frames before the pause and 9 after make 14 of the clip's 15, so the next one ends it.
    t.frames(9);
    EXPECT_TRUE(s.isPlaying);
    t.frames(1);
    EXPECT_FALSE(s.isPlaying);
}

TEST_F(AudioFixture, PlayingAgainRestartsTheClip) {
    AudioSource& s = source("test/quarter");
    s.Play();
    t.frames(10);
    s.Play();
    EXPECT_EQ(out.voices().size(), 1u);
    // 24 frames since the first Play, but only 14 since the second, so the clip is still on.
    // Restarting also replaced the voice and did not add one.
    t.frames(14);
    EXPECT_TRUE(s.isPlaying);
}

TEST_F(AudioFixture, OneShotsOverlapEachForItsOwnLength) {
    AudioSource& s = source("");
    s.PlayOneShot({"test/quarter"});
    s.PlayOneShot({"test/half"});
    EXPECT_EQ(out.voices().size(), 2u);
    // The quarter ends at frame 15 and the half at frame 30. isPlaying stays true as long as one
    // of the one-shots sounds.
    t.frames(15);
    EXPECT_EQ(out.voices().size(), 1u);
    EXPECT_TRUE(s.isPlaying);
    t.frames(15);
    EXPECT_FALSE(s.isPlaying);
}

// The clip ends after its usual 15 frames although game time stands still.
TEST_F(AudioFixture, GameTimeScaleDoesNotSlowSound) {
    AudioSource& s = source("test/quarter");
    t.engine.time().time_scale = 0;
    s.Play();
    t.frames(15);
    EXPECT_FALSE(s.isPlaying);
}

TEST_F(AudioFixture, StopEndsTheClipAndTheOneShots) {
    AudioSource& s = source("test/half", true);
    s.Play();
    s.PlayOneShot({"test/half"});
    // No frame runs between this and the checks, so the voices must be gone at once, including the
    // looping one.
    s.Stop();
    EXPECT_FALSE(s.isPlaying);
    EXPECT_TRUE(out.voices().empty());
}

TEST_F(AudioFixture, VolumeAndMuteReachWhatIsPlaying) {
    AudioSource& s = source("test/half", true);
    s.volume = 0.5f;
    s.Play();
    s.PlayOneShot({"test/half"}, 0.5f);
    // A one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25. This holds as soon as it
    // starts, before a frame has run.
    EXPECT_EQ(volumes(), (std::vector<float>{0.5f, 0.25f}));
    s.mute = true;
    // Changes to a sounding source are given one frame to reach its voices.
    t.frames(1);
    EXPECT_EQ(volumes(), (std::vector<float>{0, 0}));
    EXPECT_TRUE(s.isPlaying);  // silenced, not stopped
    s.mute = false;
    s.volume = 1;
    t.frames(1);
    EXPECT_EQ(volumes(), (std::vector<float>{1, 0.5f}));
}

TEST_F(AudioFixture, DeactivatingSilencesAndPlayOnAwakePlaysOnActivation) {
    AudioSource& s = source("test/half", true);
    // Set once the source is attached, so that the reactivation below is what starts the clip,
    // with no call to Play.
    s.playOnAwake = true;
    object.SetActive(false);
    EXPECT_FALSE(s.isPlaying);
    object.SetActive(true);
    EXPECT_TRUE(s.isPlaying);
    object.SetActive(false);
    EXPECT_TRUE(out.voices().empty());
}

TEST_F(AudioFixture, EverySoundIsTracedUnderItsSourceOrTheGamesLabel) {
    AudioSource& s = source("test/quarter");
    // Taken before the first sound, so the queries return only what this test causes.
    const int64_t since = t.engine.trace().next();
    s.Play();
    // The label passed here replaces both the list and the index. Without one, the event carries
    // the object's path and index 0.
    s.PlayOneShot({"test/half"}, 1, {"menu", 3});
    const auto events = t.engine.trace().of_kind("sound", since);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["list"], "/speaker");
    EXPECT_EQ(events[0]["index"], 0);
    EXPECT_EQ(events[0]["clip"], "test/quarter");
    EXPECT_EQ(events[1]["list"], "menu");
    EXPECT_EQ(events[1]["index"], 3);
    EXPECT_EQ(events[1]["clip"], "test/half");
}

TEST_F(AudioFixture, MissingClipIsLoggedOncePlaysNothingAndIsNotTraced) {
    AudioSource& s = source("test/missing_in_audio_test");
    const int64_t since = t.engine.trace().next();
    s.Play();
    s.PlayOneShot({"test/missing_in_audio_test"});
    EXPECT_FALSE(s.isPlaying);
    EXPECT_TRUE(out.voices().empty());
    EXPECT_TRUE(t.engine.trace().of_kind("sound", since).empty());
    // Two attempts but one log entry. No other test in this file uses the clip's name, so none of
    // them can have used up the report beforehand.
    EXPECT_EQ(t.engine.trace().of_kind("log", since).size(), 1u);
}

}  // namespace
}  // namespace eng::test
