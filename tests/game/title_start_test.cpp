// The title's start: the six settings it loads for the main scene, the story screen's fit
// to wide screens with its buttons clear of every page's words, and its pages' slow pan.

#include <gtest/gtest.h>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/secure_prefs.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/widget_layout.hpp"
#include "game/core/save_keys.hpp"
#include "game/field/intro_script.hpp"
#include "game/ui/language_names.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Checks what the title scene does as it starts, and then its story screen. Each test builds its
// own GameRun and prepares the stored settings, the locales or the screen size before it calls
// load_title, which loads the scene and runs one frame; anything prepared later would miss the
// start. The settings tests then read the singletone fields and the current language. The story
// tests call intro_script's own methods and compare the rectangles and positions that result.
void load_title(test::GameRun& run) {
    if (!run.engine().load_scene("title")) throw std::runtime_error("the title does not load");
    run.frames(1);
}

// Pairs a stored key with a pointer to the member it should fill, so one test body can read the
// field through s.*field.
struct SettingCase {
    const char* key;
    int32_t singletone::*field;
};

class TitleSetting : public ::testing::TestWithParam<SettingCase> {};

// Each setting comes from its own key: a value stored under one key shows in its field only.
TEST_P(TitleSetting, IsLoadedFromItsKey) {
    test::GameRun run;
    // Only this one key is stored, and before the title loads, so the other four fields must come
    // out as 0.
    run.engine().secure_prefs().SetString(GetParam().key, "1");
    load_title(run);
    const singletone& s = singletone::Instance();
    // Every field is checked for each key, not only its own. With BGM_onoff stored, the five are
    // expected as 0, 0, 1, 0, 0, so two keys read into each other's fields would fail.
    const SettingCase cases[] = {{"first_time", &singletone::first_time},
                                 {"Ending_complete", &singletone::ending_complete},
                                 {"BGM_onoff", &singletone::BGM_onoff},
                                 {"Effect_sound_onoff", &singletone::effect_sound_onoff},
                                 {"On_tutorial_v2", &singletone::On_tutorial}};
    for (const SettingCase& c : cases)
        EXPECT_EQ(s.*c.field, c.field == GetParam().field ? 1 : 0) << c.key;
}

// The keys also serve as the test names, so a new key must be unique and hold only letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Keys, TitleSetting,
    ::testing::Values(SettingCase{"first_time", &singletone::first_time},
                      SettingCase{"Ending_complete", &singletone::ending_complete},
                      SettingCase{"BGM_onoff", &singletone::BGM_onoff},
                      SettingCase{"Effect_sound_onoff", &singletone::effect_sound_onoff},
                      SettingCase{"On_tutorial_v2", &singletone::On_tutorial}),
    [](const auto& c) { return std::string(c.param.key); });

// The field holds 5 before the load, so the expected 0 shows that the title wrote the default and
// did not merely leave the field alone.
TEST(TitleSettings, AnUnreadableValueReadsAsItsDefault) {
    test::GameRun run;
    singletone::Instance().On_tutorial = 5;  // left over from an earlier scene
    run.engine().secure_prefs().SetString("On_tutorial_v2", "three");
    load_title(run);
    EXPECT_EQ(singletone::Instance().On_tutorial, 0);
}

// One start of the title: the system's locales, most preferred first, the lang_num already stored
// if there is one, and the language expected.
struct LocaleCase {
    std::vector<std::string> preferred;
    int32_t stored;  ///< -1: a new install
    const char* language;
};

// A first start speaks the system's language when the game has it; a choice once made holds.
TEST(TitleFirstLanguage, FollowsTheSystemsMostPreferredLocaleUntilAChoiceIsStored) {
    // A script tag outweighs the region: zh-Hans-HK is Simplified although zh_HK is Traditional.
    // Only the first locale counts, so fr_FR before zh_CN gives English. In the last two rows the
    // stored number wins over the locale.
    const LocaleCase cases[] = {
        {{"zh_TW"}, -1, "Chinese (Traditional)"},
        {{"zh_HK", "en_GB"}, -1, "Chinese (Traditional)"},
        {{"zh-Hant-SG"}, -1, "Chinese (Traditional)"},
        {{"zh_CN"}, -1, "Chinese (Simplified)"},
        {{"zh-Hans-HK"}, -1, "Chinese (Simplified)"},
        {{"zh"}, -1, "Chinese (Simplified)"},
        {{"en_US"}, -1, "English"},
        {{"fr_FR", "zh_CN"}, -1, "English"},
        {{}, -1, "English"},
        {{"zh_TW"}, 0, "Chinese (Simplified)"},
        {{"zh_CN"}, 1, "English"},
    };
    for (const LocaleCase& c : cases) {
        test::GameRun run;
        // static_cast makes no check at run time, so this relies on GameRun using the headless
        // backend. The locales must be set before the title loads.
        static_cast<eng::HeadlessBackend&>(run.engine().backend())
            .set_preferred_locales(c.preferred);
        // For -1 nothing is written, which leaves the key absent as on a new install; 0 is a real
        // choice and must be stored.
        if (c.stored >= 0) {
            run.store().set(keys::lang_num, c.stored);
            run.store().save();
        }
        load_title(run);
        const std::string shown = c.preferred.empty() ? "none" : c.preferred.front();
        EXPECT_EQ(run.engine().localization().current_language(), c.language) << shown;
        // The text language and the button that lang_num selects are set apart from each other, so
        // both are compared with the same name.
        EXPECT_EQ(language::name_of_button(run.engine(), singletone::Instance().lang_num),
                  c.language)
            << shown;
        // The key must exist after the -1 rows too: the language picked from the locale is itself
        // stored, and so counts as the choice at later starts.
        EXPECT_TRUE(run.store().has(keys::lang_num)) << shown;
    }
}

struct ScreenCase {
    int width, height;
    bool wide;
};

class StoryScreenFit : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(StoryScreenFit, OnlyScreensWiderThanNineteenToTenGetTheWideLayout) {
    test::GameRun run({GetParam().width, GetParam().height});
    load_title(run);
    auto& title = run.find<intro_script>();
    auto& canvas = *run.engine().scene()->Find("Canvas")->GetComponent<eng::Canvas>();
    const eng::Vec2 scene_resolution = canvas.referenceResolution;
    title.FitStoryScreen();
    EXPECT_TRUE(title.isFit);
    // The wide layout's 487.2 by 225 has a ratio of about 2.165, close to the 2.167 of a 2340 by
    // 1080 screen. Other screens keep the resolution the scene came with.
    const eng::Vec2 expected = GetParam().wide ? eng::Vec2{487.2f, 225} : scene_resolution;
    EXPECT_FLOAT_EQ(canvas.referenceResolution.x, expected.x);
    EXPECT_FLOAT_EQ(canvas.referenceResolution.y, expected.y);
    // Once per title: a second fit leaves the canvas as it finds it.
    canvas.referenceResolution = scene_resolution;
    // On a wide screen, a fit that ran again would bring back 487.2 here and fail.
    title.FitStoryScreen();
    EXPECT_FLOAT_EQ(canvas.referenceResolution.x, scene_resolution.x);
}

TEST_P(StoryScreenFit, TheStoryButtonsLeaveEveryPagesWordsClear) {
    test::GameRun run({GetParam().width, GetParam().height});
    load_title(run);
    run.find<intro_script>().FitStoryScreen();
    eng::Object& story = *run.engine().scene()->Find("/Canvas/pop_intro");
    story.SetActive(true);
    // gtest's ASSERT macros need a function that returns void, so this lambda uses EXPECT and
    // hands back an empty rectangle when there is no frame.
    const auto rect_of = [](const eng::Object& o) {
        const auto frame = o.GetComponent<eng::RectTransform>()->frame();
        EXPECT_TRUE(frame) << o.path();
        return frame ? frame->screen_rect() : eng::Rect{};
    };
    const auto overlap = [](eng::Rect a, eng::Rect b) {
        // The comparisons are strict, so edges that only touch do not count: spans 0 to 10 and 10
        // to 20 fail at 10 < 10.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    eng::Object& pages = *story.Find("pages");
    ASSERT_EQ(pages.children().size(), 12u);
    for (const auto& page : pages.children()) {
        // Just the page being measured is active, so each page is judged as the player sees it,
        // without its neighbours.
        for (const auto& other : pages.children()) other->SetActive(other == page);
        const eng::Object* box = page->Find("text_box");
        ASSERT_TRUE(box) << page->name();
        const eng::Rect words = rect_of(*box);
        for (const char* button : {"btn_previous", "btn_next", "btn_skip"})
            EXPECT_FALSE(overlap(words, rect_of(*story.Find(button))))
                << button << " lies over the words of " << page->name();
    }
}

// 2053 by 1080 is about 1.9009 and 2052 by 1080 lies on the limit itself; together they pin the
// comparison as strictly greater.
INSTANTIATE_TEST_SUITE_P(
    Screens, StoryScreenFit,
    ::testing::Values(ScreenCase{2340, 1080, true}, ScreenCase{2053, 1080, true},
                      ScreenCase{2052, 1080, false},  // exactly 1.9
                      ScreenCase{2040, 1080, false}, ScreenCase{1920, 1080, false},
                      ScreenCase{1440, 1080, false}),
    [](const auto& c) {
        return std::to_string(c.param.width) + "x" + std::to_string(c.param.height);
    });

TEST(StoryPages, TheShownPagePansItsBackdropAndFurtherItsGround) {
    test::GameRun run;
    load_title(run);
    auto& title = run.find<intro_script>();
    // Reads a layer of the last page, the one that btn_intro_skip shows.
    const auto x = [&](const char* layer) {
        return title.intro.back()
            ->Find(layer)
            ->GetComponent<eng::RectTransform>()
            ->anchoredPosition.x;
    };
    // The home positions are read before the story opens, because the pan moves the layers;
    // everything below is an offset from them.
    const float backdrop_home = x("backdrop"), ground_home = x("ground");
    title.pop_intro->SetActive(true);
    title.btn_intro_skip();  // shows the last page at once, as a player's skip does
    const float backdrop = x("backdrop") - backdrop_home, ground = x("ground") - ground_home;
    EXPECT_GT(backdrop, 0);
    EXPECT_GT(ground, backdrop) << "the nearer layer moves the further";
    run.frames(60 * 10);  // past the pan: as far the other way
    // The pan runs symmetrically about home: a layer that starts 5 to the right ends 5 to the
    // left, having moved 10.
    EXPECT_FLOAT_EQ(x("backdrop") - backdrop_home, -backdrop);
    EXPECT_FLOAT_EQ(x("ground") - ground_home, -ground);
    // Shown again, it pans again from the same start.
    title.btn_intro_back();
    title.btn_intro_skip();
    EXPECT_FLOAT_EQ(x("backdrop") - backdrop_home, backdrop);
}

// Rectangles overlap only if their spans meet on both axes; a button straight below a text shares
// its columns but not its rows, and is clear.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The story's skip button lies clear of every page's text, at the scene's layout and at the
// wide one, so no line of the story hides under it.
TEST(StorySkipButton, LeavesEveryPagesTextClear) {
    // The first and last screens, at about 1.78 and 1.33, keep the scene's layout; the middle one,
    // at about 2.17, gets the wide one.
    for (const eng::ScreenSize screen :
         {eng::ScreenSize{1920, 1080}, eng::ScreenSize{2340, 1080}, eng::ScreenSize{1440, 1080}}) {
        test::GameRun run(screen);
        load_title(run);
        run.find<intro_script>().FitStoryScreen();
        eng::Object& story = *run.engine().scene()->Find("Canvas/pop_intro");
        story.SetActive(true);
        eng::Object& pages = *story.Find("pages");
        pages.SetActive(true);
        eng::Object& skip = *story.Find("btn_skip");
        skip.SetActive(true);
        const eng::Rect button = eng::widget_frame(skip)->screen_rect();
        for (int page = 0; page < 12; ++page) {
            // "page_11" needs 8 bytes with its terminator, well within 16. The two-digit padding
            // matches the object names, so page 3 is page_03.
            char name[16];
            std::snprintf(name, sizeof name, "page_%02d", page);
            eng::Object& shown = *pages.Find(name);
            shown.SetActive(true);
            // Measures the text object inside text_box, whereas the test of all three buttons
            // measures the box around it.
            const eng::Rect text = eng::widget_frame(*shown.Find("text_box/text"))->screen_rect();
            EXPECT_FALSE(overlap(button, text))
                << name << " at " << screen.width << "x" << screen.height;
            shown.SetActive(false);
        }
    }
}

}  // namespace
}  // namespace game
