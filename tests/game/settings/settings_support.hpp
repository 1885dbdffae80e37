#pragma once
// What the settings' tests share: a started game, its settings page and language pop-up by
// path, and buttons pressed as a player presses them (only when they are on screen).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/support/game_run.hpp"

namespace game::test {

inline const std::string settings_page = "/ScreenUI/SubUI/settings_page";
inline const std::string settings_content = settings_page + "/frame/content/";
inline const std::string music_switch = settings_content + "music/switch";
inline const std::string effects_switch = settings_content + "effects/switch";
inline const std::string track_button = settings_content + "track/switch";
inline const std::string language_button = settings_content + "language/switch";
inline const std::string language_popup = settings_page + "/pop_setup_lang";
inline std::string language_choice(int button) {
    return language_popup + "/frame/content/lang_" + std::to_string(button);
}
inline const std::string settings_title = settings_page + "/frame/ribbon/title";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }

    eng::Object& at(const std::string& path) {
        eng::Object* object = run.engine().scene()->Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    /// Presses the button at `path`, which must be on screen.
    void click(const std::string& path) {
        eng::Object& button = at(path);
        ASSERT_TRUE(button.active()) << path << " is not on screen";
        button.GetComponent<eng::Button>()->click();
    }
    std::string text(const std::string& path) { return at(path).GetComponent<eng::Text>()->text; }
    eng::AudioSource& audio(const std::string& path) {
        return *at(path).GetComponent<eng::AudioSource>();
    }
    /// The HUD's settings button, which opens the settings page.
    void open_settings() { click("/HUD/Menu/Settings"); }

    GameRun run;
};

}  // namespace game::test
