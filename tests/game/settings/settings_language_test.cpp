// The language buttons over the game's scenes: a choice in the settings' pop-up switches
// every localized text at once, is stored, and is the language of the next start; the
// title's buttons apply theirs the same way.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/image.hpp"
#include "game/field/intro_script.hpp"
#include "game/ui/image_lacation.hpp"
#include "game/ui/zombie_location_manager.hpp"
#include "tests/game/settings/settings_support.hpp"

namespace game {
namespace {

// Follows a language choice to every place it has to reach: the current language, the texts on
// screen, singletone's lang_num, the store and the prefs. The choice is made by clicks in the
// pop-up, by btn_lang_change on the world or by the title's buttons, and one table gives the
// expected values for the clicks and the title. Tests about the next start choose first and
// restart or reopen afterwards, so what they read then was carried over by the run. This fixture
// serves the cases that need no parameter.
class LanguageSettings : public test::SettingsTest {};

// The button's number does double duty: it picks the button to click and is also the value
// expected in lang_num.
struct LanguageCase {
    const char* name;
    int button;
    const char* language;         ///< applied
    const char* stored_language;  ///< the plain text "language"
    const char* title;            ///< the settings page's title
};

// The same language goes by two spellings: "Chinese (Simplified)" is what gets applied, and
// "ChineseSimplified" is what the prefs keep.
const LanguageCase language_cases[] = {
    {"Simplified", 0, "Chinese (Simplified)", "ChineseSimplified", "设置"},
    {"English", 1, "English", "English", "Settings"},
    {"Traditional", 2, "Chinese (Traditional)", "ChineseTraditional", "設定"},
};

class LanguageChoice : public test::SettingsTest,
                       public ::testing::WithParamInterface<LanguageCase> {
protected:
    // The pop-up is reached through the settings page, so the page has to be opened first. The
    // assertion ends only this helper if the pop-up did not open.
    void choose(int button) {
        open_settings();
        click(test::language_button);
        ASSERT_TRUE(at(test::language_popup).active());
        click(test::language_choice(button));
    }
};

TEST_P(LanguageChoice, SwitchesTheTextsOnScreenAndIsStored) {
    const LanguageCase& c = GetParam();
    ASSERT_EQ(text(test::settings_title), "");  // the page is closed: not localized yet
    open_settings();
    // Opening the page localizes it in the language of a new game, so this reads English for every
    // case before the choice is made.
    EXPECT_EQ(text(test::settings_title), "Settings");
    click(test::language_button);
    click(test::language_choice(c.button));

    EXPECT_FALSE(at(test::language_popup).active_self());
    EXPECT_EQ(run.engine().localization().current_language(), c.language);
    EXPECT_EQ(text(test::settings_title), c.title);
    // This label lies outside the settings page, which shows that the choice reaches the rest of
    // the HUD as well.
    EXPECT_EQ(text("/HUD/Day/Label"), run.engine().localization().Get("main_hud_day"));
    EXPECT_EQ(singletone::Instance().lang_num, c.button);
    EXPECT_EQ(run.store().integer(keys::lang_num), c.button);
    EXPECT_EQ(run.engine().prefs().GetString(keys::language.name), c.stored_language);
    EXPECT_EQ(run.world().lang.value("language_name", ""), c.language);

    // The pop-up marks the choice when it opens again.
    click(test::language_button);
    const world_stats& w = run.world();
    // Picture 0 marks the chosen button and picture 2 the others. With button 2 chosen, buttons 0
    // and 1 show picture 2 and button 2 shows picture 0.
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(at(test::language_choice(b)).GetComponent<eng::Image>()->sprite,
                  w.button_arr[b == c.button ? 0 : 2])
            << "button " << b;
}

TEST_P(LanguageChoice, IsTheLanguageOfTheNextStart) {
    const LanguageCase& c = GetParam();
    choose(c.button);
    // Nothing is chosen after this point, so the language found below must come from what the
    // earlier choice left behind.
    run.restart();
    EXPECT_EQ(run.engine().localization().current_language(), c.language);
    EXPECT_EQ(run.find<ZombieLocationManager>().m_setlanguage, c.language);
    EXPECT_EQ(singletone::Instance().lang_num, c.button);
    // Only button 2 turns this flag on; Simplified must leave it off although it is Chinese too.
    EXPECT_EQ(run.world().isLangTranditional, c.button == 2);
    open_settings();
    EXPECT_EQ(text(test::settings_title), c.title);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LanguageChoice, ::testing::ValuesIn(language_cases),
                         [](const auto& p) { return p.param.name; });

TEST_F(LanguageSettings, ANewGameStartedWithoutTheTitleIsInEnglish) {
    EXPECT_EQ(run.engine().localization().current_language(), "English");
    EXPECT_EQ(run.engine().prefs().GetString(keys::language.name), "English");
    EXPECT_EQ(singletone::Instance().lang_num, 1);  // the English button
    EXPECT_FALSE(run.world().isLangTranditional);
}

TEST_F(LanguageSettings, AButtonWithoutALanguageSectionGivesEnglish) {
    // Ending on Simplified matters: were English still current, the fallback to English below
    // would change nothing and prove nothing.
    run.world().btn_lang_change(1);
    run.world().btn_lang_change(0);
    ASSERT_EQ(run.engine().localization().current_language(), "Chinese (Simplified)");
    // No language belongs to 7. The game falls back to English with an empty section, yet the
    // number is stored just as it was given.
    run.world().btn_lang_change(7);
    EXPECT_EQ(run.engine().localization().current_language(), "English");
    EXPECT_TRUE(run.world().lang.empty());
    EXPECT_EQ(run.store().integer(keys::lang_num), 7);
}

// The picture set is swapped at start-up when Traditional Chinese was stored.
TEST_F(LanguageSettings, TraditionalChineseBringsItsPictureSetAtTheStart) {
    // The choice has to be stored before the game is opened again, because the start-up reads it
    // from there.
    run.world().btn_lang_change(2);
    run.open();
    run.load_main();
    ImageLacation& set = run.find<ImageLacation>();
    eng::Object& sign = *run.engine().scene()->Find("/Town/Area22/icon_in_sleep");
    eng::Object& coin = *run.engine().scene()->Find("/HUD/Money/Coins/Icon");
    // The set is filled between load_main and finish_start_up, since the swap happens in the
    // latter. Filled any later, the lists would miss it. Two different names show that the sprite
    // takes from fanlist and the image from fanImagelist.
    set.fanlist = {{"hud/diamond"}};
    set.fanImagelist = {{"hud/medicine"}};
    set.spriteList = {sign.GetComponent<eng::SpriteRenderer>()};
    set.imageList = {coin.GetComponent<eng::Image>()};
    run.finish_start_up();
    EXPECT_TRUE(run.world().isLangTranditional);
    EXPECT_EQ(set.spriteList[0]->sprite.name, "hud/diamond");
    EXPECT_EQ(set.imageList[0]->sprite.name, "hud/medicine");
}

// The title's own buttons choose and apply through the same manager; every start of the
// title offers English first.
TEST(TitleLanguage, TheTitleStartsInTheStoredLanguageAndAppliesItsButtons) {
    test::GameRun run;
    // Stored before the title loads, so the title has a language other than English to pick up.
    run.store().set(keys::lang_num, 2);
    run.store().save();
    ASSERT_TRUE(run.engine().load_scene("title"));
    run.frames(1);
    EXPECT_EQ(singletone::Instance().lang_num, 2);
    EXPECT_EQ(run.engine().localization().current_language(), "Chinese (Traditional)");
    // Each button is expected to apply and store its language at once, without waiting for a
    // frame.
    for (const LanguageCase& c : language_cases) {
        run.find<intro_script>().btn_Language(c.button);
        EXPECT_EQ(run.engine().localization().current_language(), c.language);
        EXPECT_EQ(run.store().integer(keys::lang_num), c.button);
    }
    // The loop ended on Traditional. Going back to Simplified gives the main scene a value that is
    // neither the loop's last nor the English of a new game.
    run.find<intro_script>().btn_Language(0);
    run.load_main();
    run.finish_start_up();
    EXPECT_EQ(run.engine().localization().current_language(), "Chinese (Simplified)");
}

}  // namespace
}  // namespace game
