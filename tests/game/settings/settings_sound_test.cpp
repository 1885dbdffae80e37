// The sound switches and the music track over the game's scene: what a press changes,
// stores and shows, and that a switched-off sound only falls silent.

#include <gtest/gtest.h>

#include <vector>

#include "engine/text/localization.hpp"
#include "engine/ui/image.hpp"
#include "tests/game/settings/settings_support.hpp"

namespace game {
namespace {

// Presses the sound and track buttons on the settings page and compares four places after each
// change: the settings singleton, the save store, the scene's audio sources and the button's own
// picture or label. The parameterised suite runs one press sequence per case, each on its own
// GameRun, whose constructor resets the singleton. The plain fixture covers restarts, where a new
// engine has to apply settings chosen earlier. The page must be opened before any switch is
// pressed, because click() asserts that the button is active.
class SoundSettings : public test::SettingsTest {};

struct SwitchCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    // Points at the shared path strings, which are read only when the test runs.
    std::vector<const std::string*> presses;
    // The flags count "off": 1 is silent and 0, the new install's value, is audible.
    int32_t music_off, effects_off;
};

class SoundSwitches : public test::SettingsTest,
                      public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitches, StoreTheirKeysAndSetTheVolumes) {
    const SwitchCase& c = GetParam();
    open_settings();
    for (const std::string* button : c.presses) click(*button);

    const singletone& s = singletone::Instance();
    EXPECT_EQ(s.BGM_onoff, c.music_off);
    EXPECT_EQ(s.effect_sound_onoff, c.effects_off);
    EXPECT_EQ(run.store().integer(keys::BGM_onoff), c.music_off);
    EXPECT_EQ(run.store().integer(keys::Effect_sound_onoff), c.effects_off);

    const float music = c.music_off ? 0.0f : 1.0f, effects = c.effects_off ? 0.0f : 1.0f;
    EXPECT_EQ(audio("/Sub_Camera").volume, music);
    EXPECT_EQ(audio("/World").volume, effects);
    EXPECT_EQ(audio("/HeroStats").volume, effects);
    // Off only silences: the music plays on.
    EXPECT_TRUE(audio("/Sub_Camera").isPlaying);

    const world_stats& w = run.world();
    const auto look = [&](const std::string& path) {
        return at(path).GetComponent<eng::Image>()->sprite;
    };
    // Picture 1 of button_arr shows a switch that is off, picture 2 one that is on.
    EXPECT_EQ(look(test::music_switch), w.button_arr[c.music_off ? 1 : 2]);
    EXPECT_EQ(look(test::effects_switch), w.button_arr[c.effects_off ? 1 : 2]);
    EXPECT_EQ(text(test::music_switch + "/label"), c.music_off ? "OFF" : "ON");
    EXPECT_EQ(text(test::effects_switch + "/label"), c.effects_off ? "OFF" : "ON");
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SoundSwitches,
    ::testing::Values(SwitchCase{"None", {}, 0, 0},
                      SwitchCase{"MusicOnce", {&test::music_switch}, 1, 0},
                      SwitchCase{"MusicTwice", {&test::music_switch, &test::music_switch}, 0, 0},
                      SwitchCase{"EffectsOnce", {&test::effects_switch}, 0, 1},
                      SwitchCase{
                          "EffectsTwice", {&test::effects_switch, &test::effects_switch}, 0, 0},
                      SwitchCase{"Both", {&test::music_switch, &test::effects_switch}, 1, 1}),
    [](const auto& p) { return p.param.name; });

TEST_F(SoundSettings, StoredSwitchesSilenceTheNextStart) {
    singletone::Instance().BGM_onoff = 1;  // as the title loads them
    singletone::Instance().effect_sound_onoff = 1;
    // restart() builds a new engine but does not call reset_settings(), so the two flags set above
    // are still in the singleton when the scene starts.
    run.restart();
    EXPECT_EQ(audio("/Sub_Camera").volume, 0);
    EXPECT_TRUE(audio("/Sub_Camera").isPlaying);
    EXPECT_EQ(audio("/World").volume, 0);
    EXPECT_EQ(audio("/HeroStats").volume, 0);
    open_settings();
    EXPECT_EQ(text(test::music_switch + "/label"), "OFF");
    EXPECT_EQ(text(test::effects_switch + "/label"), "OFF");
}

TEST_F(SoundSettings, TheMusicTrackCyclesAndComesBackAtTheNextStart) {
    const world_stats& w = run.world();
    EXPECT_EQ(audio("/Sub_Camera").clip, w.BGM[0]);
    open_settings();
    // A new install starts on track 0, so three presses go 1, 2 and back to 0. The fourth leaves
    // track 1, which a restart that fell back to the default would not show.
    for (const int32_t track : {1, 2, 0, 1}) {
        click(test::track_button);
        EXPECT_EQ(singletone::Instance().BGM_num, track);
        EXPECT_EQ(run.store().integer(keys::Bgm_num), track);
        EXPECT_EQ(audio("/Sub_Camera").clip, w.BGM[track]);
        EXPECT_TRUE(audio("/Sub_Camera").isPlaying);
        EXPECT_EQ(text(test::track_button + "/label"),
                  run.engine().localization().Get("main_setting_track_" + std::to_string(track)));
    }
    run.restart();
    // The world is looked up again because w belonged to the scene of the engine that restart()
    // destroyed.
    EXPECT_EQ(audio("/Sub_Camera").clip, run.world().BGM[1]);
    EXPECT_EQ(singletone::Instance().BGM_num, 1);
}

}  // namespace
}  // namespace game
