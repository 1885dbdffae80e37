// The very wide layout over the game's scene, and the panel fixes on a small scene that has
// some of the panels they name.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/gp_ctrl.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Checks two kinds of layout change. The first half loads the game's main scene on screens of
// several ratios, notes positions and scales before the start-up is finished, and compares them
// afterwards. The second half builds only a few named panels in a scene and lets GP_Ctrl run over
// them for one frame. In both, the state before the change has to be in place first, because the
// code under test acts once on what it finds.
struct ScreenCase {
    const char* name;
    eng::ScreenSize screen;
    // Whether the wide layout is expected, stated by hand so that the test does not repeat the
    // calculation it checks.
    bool wide;
};

class WideLayout : public ::testing::TestWithParam<ScreenCase> {};

// The groups: BelowButtons is the HUD's menu, TopButtons its money counters, SubUI (set
// here) the screens.
TEST_P(WideLayout, OnlyAboveARatioOf199) {
    const ScreenCase& c = GetParam();
    test::GameRun run(c.screen);
    run.load_main();
    eng::Scene& scene = *run.engine().scene();
    // Gives the live transform, so a value read through it after the start-up is already the
    // changed one.
    const auto rect = [&](const char* path) {
        return scene.Find(path)->GetComponent<eng::RectTransform>();
    };
    // These are copies taken after the scene is loaded but before finish_start_up, where the
    // layout is applied. Read any later, they would already hold the scaled values.
    const eng::Vec2 menu_at = rect("/HUD/Menu")->anchoredPosition;
    const eng::Vec2 money_size = rect("/HUD/Money")->sizeDelta;
    eng::Object& below = *scene.Find("/HUD/Menu");
    eng::Object& top = *scene.Find("/HUD/Money");
    eng::Object& screens = *scene.Find("/ScreenUI/SubUI");
    const eng::Vec3 menu_scale = below.localScale, money_scale = top.localScale;
    EXPECT_EQ(run.world().SubUI.get(), &screens);
    run.finish_start_up();
    // Scaled or not, every screen's dimmer covers the whole screen.
    const eng::Rect whole{0, 0, static_cast<float>(c.screen.width),
                          static_cast<float>(c.screen.height)};
    // Screens without a dimmer are passed over.
    for (const auto& number : run.world().ui_arr) {
        const eng::Object* dimmer = number->Find("dimmer");
        if (!dimmer) continue;
        const auto frame = dimmer->GetComponent<eng::RectTransform>()->frame();
        ASSERT_TRUE(frame) << dimmer->path();
        const eng::Rect r = frame->screen_rect();
        constexpr float slack = 0.5f;  // a pixel's rounding
        // Covering means reaching every edge or going past it, so a larger dimmer is fine. On a
        // 2340 wide screen the left edge may be at most 0.5 and the right edge at least 2339.5.
        EXPECT_TRUE(r.x <= whole.x + slack && r.y <= whole.y + slack &&
                    r.x + r.w >= whole.w - slack && r.y + r.h >= whole.h - slack)
            << dimmer->path();
    }

    if (c.wide) {
        EXPECT_EQ(rect("/HUD/Menu")->anchoredPosition, (eng::Vec2{0, -17.6f}));
        // On top of the scene's own scales, and only once.
        run.world().FitScreen();
        // The extra FitScreen call must change nothing. Multiplying a second time would leave the
        // width at 0.75 * 0.75 = 0.5625 of the scene's own scale.
        EXPECT_EQ(below.localScale, (eng::Vec3{menu_scale.x * 0.75f, menu_scale.y * 0.72f, 1}));
        EXPECT_EQ(rect("/HUD/Money")->anchoredPosition, (eng::Vec2{0, 5}));
        EXPECT_EQ(rect("/HUD/Money")->sizeDelta, (eng::Vec2{0, 10}));
        EXPECT_EQ(top.localScale, (eng::Vec3{money_scale.x * 0.9f, money_scale.y * 0.9f, 1}));
        // The plain 0.9 works here because the scene keeps this group at scale 1, as the other
        // branch checks.
        EXPECT_EQ(screens.localScale, (eng::Vec3{0.9f, 0.9f, 1}));
    } else {
        // Exact comparison is right here: below the limit the values must not be touched at all,
        // not even multiplied by 1 and rounded.
        EXPECT_EQ(rect("/HUD/Menu")->anchoredPosition, menu_at);
        EXPECT_EQ(below.localScale, menu_scale);
        EXPECT_EQ(rect("/HUD/Money")->sizeDelta, money_size);
        EXPECT_EQ(top.localScale, money_scale);
        EXPECT_EQ(screens.localScale, (eng::Vec3{1, 1, 1}));
    }
}

// The limit itself is not wide: 1990 by 1000 gives 1.99 and must stay as it is, while 2000 by 1000
// gives 2.00 and is changed.
INSTANTIATE_TEST_SUITE_P(Screens, WideLayout,
                         ::testing::Values(ScreenCase{"Ratio1_78", {1920, 1080}, false},
                                           ScreenCase{"Ratio1_99", {1990, 1000}, false},
                                           ScreenCase{"Ratio2_00", {2000, 1000}, true},
                                           ScreenCase{"Ratio2_17", {2340, 1080}, true}),
                         [](const auto& p) { return p.param.name; });

// Holds a run whose game is not started, so the only panels to be fixed are those a test makes by
// path.
class PanelFixes : public ::testing::Test {
protected:
    eng::Scene& scene() { return *run.engine().scene(); }
    /// The object at `path`, made with its parents where they are missing.
    eng::Object& make(const std::string& path) {
        // A null value stands for the root of the scene. For "a/b" the first step finds or makes a
        // there, and the second finds or makes b below it. Existing steps are reused, so two paths
        // with a common start share their parents. The path needs at least one step and no leading
        // slash, which would give an empty first name.
        eng::Object* at = nullptr;
        std::stringstream steps(path);
        for (std::string step; std::getline(steps, step, '/');) {
            eng::Object* next = at ? at->Find(step) : scene().Find(step);
            at = next ? next : &scene().CreateObject(step, at);
        }
        return *at;
    }
    eng::Text* text_at(const std::string& path, bool localized = false) {
        eng::Object& o = make(path);
        auto* text = o.AddComponent<eng::Text>();
        // The starting size differs from the 7 and 8 expected later, so an untouched text cannot
        // pass as fixed.
        text->fontSize = 20;
        if (localized) o.AddComponent<eng::Localize>();
        return text;
    }
    // Call this after the panels are made. The pictures and font are set before the component
    // joins the scene, and the single frame gives it the chance to do its work.
    GP_Ctrl* start(const char* battle_picture) {
        auto fixes = std::make_unique<GP_Ctrl>();
        fixes->battleImage_01 = {battle_picture};
        fixes->change_font = {"serif"};
        auto* added =
            static_cast<GP_Ctrl*>(scene().CreateObject("GP_Ctrl").AddComponent(std::move(fixes)));
        run.frames(1);
        return added;
    }
    test::GameRun run;
};

// Paths to the parents only; the tests hang their own texts below them.
constexpr const char* quest_panel =
    "Sub_Camera/UI/SubUI/quest/frame/scroll_panel_quest/panel_base/Panel";
constexpr const char* congrats =
    "Sub_Camera/UI/SubUI/diary/back_black/frame/scroll_base/scroll_base_img/frame_final/Congrats";

TEST_F(PanelFixes, FixThePanelsThatExistAndSkipTheOthers) {
    auto* touch = make(
                      "Sub_Camera/UI/SubUI/battle/back_black/frame/black_frame/punchtiming/"
                      "gage_punch/touchtouch")
                      .AddComponent<eng::Image>();
    eng::Object& tips = make("TextCanvas/Home/HomeTipsText");
    // Two texts under the same parent are treated differently: from the same starting size, one
    // ends at 7 and is moved, the other ends at 8.
    eng::Text* first = text_at(std::string(congrats) + "/first");
    eng::Text* second = text_at(std::string(congrats) + "/second");
    // Placed one level deeper than the panel's own children, to show that the font change reaches
    // further descendants.
    eng::Text* plain = text_at(std::string(quest_panel) + "/row/name");
    eng::Text* localized = text_at(std::string(quest_panel) + "/row/title", true);
    eng::Text* daily = text_at("Sub_Camera/UI/SubUI/daily_panel/day/count");
    // This text lies in the same part of the tree but in a panel that is not among those fixed, so
    // its font has to stay empty.
    eng::Text* elsewhere = text_at("Sub_Camera/UI/SubUI/bank/amount");
    start("ui/star");

    EXPECT_EQ(touch->sprite.name, "ui/star");
    EXPECT_EQ(tips.localPosition, (eng::Vec3{0, -3, 0}));
    EXPECT_EQ(first->fontSize, 7);
    EXPECT_EQ(first->object().localPosition, (eng::Vec3{2.5f, -1.5f, 0}));
    EXPECT_EQ(second->fontSize, 8);
    EXPECT_EQ(plain->font.name, "serif");
    EXPECT_EQ(daily->font.name, "serif");
    EXPECT_TRUE(localized->font.empty());  // its localization picks the font
    EXPECT_TRUE(elsewhere->font.empty());
}

TEST_F(PanelFixes, WithoutTheBattlePictureNoPanelIsFixed) {
    // These are panels that the test above sees changed, so finding them as they were means that
    // the whole step was skipped, not that the panels were missing.
    eng::Object& tips = make("TextCanvas/Home/HomeTipsText");
    eng::Text* plain = text_at(std::string(quest_panel) + "/name");
    start("");
    EXPECT_EQ(tips.localPosition, (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(plain->font.empty());
}

}  // namespace
}  // namespace game
