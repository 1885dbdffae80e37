// The mixer output on SDL's dummy audio device: voices that overlap, the one music channel,
// and clips that are missing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/assets.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// Plays a test tone through MixerAudio and follows each voice by the number that play returns. A
// positive number names one voice, and 0 means that nothing was played. Effects may sound
// together, while music has a single place that the next track takes over. The fixture scans the
// test assets and hands them to the mixer before anything is played.
class MixerAudioTest : public ::testing::Test {
protected:
    // Runs before the first fixture, and so the first MixerAudio, is built. The final 0 keeps a
    // driver already set in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        assets_.scan(test_data_root(), test_data_root() / "assets");
        audio_.use_assets(assets_);
        ASSERT_TRUE(audio_.has_device());
    }
    // Loops by default, so that a voice cannot run out by itself before a test asks whether it is
    // playing.
    int effect(bool loop = true) { return audio_.play(tone_, 1, loop, false); }
    int music() { return audio_.play(tone_, 1, true, true); }

    Assets assets_;
    MixerAudio audio_;
    const AudioClip tone_{"test/tone"};
};

TEST_F(MixerAudioTest, EffectsOverlapAndStopOneByOne) {
    const int a = effect(), b = effect();
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio_.playing(a));
    EXPECT_TRUE(audio_.playing(b));
    audio_.stop(a);
    EXPECT_FALSE(audio_.playing(a));
    EXPECT_TRUE(audio_.playing(b));
}

TEST_F(MixerAudioTest, MoreEffectsThanChannelsGrowThePool) {
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(effect());
    for (int v : voices) EXPECT_TRUE(audio_.playing(v)) << v;
}

TEST_F(MixerAudioTest, AStoppedVoiceDoesNotStopTheVoiceThatTookItsChannel) {
    const int first = effect();
    audio_.stop(first);
    const int second = effect();
    // `first` is out of date by now: its number must not reach the newer voice, even if both used
    // the same channel.
    audio_.stop(first);
    audio_.pause(first);
    EXPECT_TRUE(audio_.playing(second));
}

TEST_F(MixerAudioTest, MusicPausesResumesAndIsReplacedByTheNextTrack) {
    const int track = music();
    ASSERT_GT(track, 0);
    EXPECT_TRUE(audio_.playing(track));
    audio_.pause(track);
    // A paused track counts as not playing, though it can still be resumed.
    EXPECT_FALSE(audio_.playing(track));
    audio_.resume(track);
    EXPECT_TRUE(audio_.playing(track));
    const int next = music();
    EXPECT_FALSE(audio_.playing(track));
    EXPECT_TRUE(audio_.playing(next));
    audio_.stop(next);
    EXPECT_FALSE(audio_.playing(next));
}

TEST_F(MixerAudioTest, MissingOrEmptyClipsPlayNothing) {
    EXPECT_EQ(audio_.play(AudioClip{"test/no_such_sound"}, 1, false, false), 0);
    EXPECT_EQ(audio_.play(AudioClip{"test/no_such_sound"}, 1, false, true), 0);
    EXPECT_EQ(audio_.play(AudioClip{}, 1, false, false), 0);
}

}  // namespace
}  // namespace eng::test
