// The sliding panel and its four events, the slides themselves, and the rating counter
// with its stored keys and thank-you panel.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/trace.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/ce_animation_manager.hpp"
#include "game/ui/ce_common_ui.hpp"
#include "game/ui/ro_top_ui_controller.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using Names = std::vector<std::string>;

// Every test starts from the same tree, a canvas holding the panel, which holds the overlay and
// the content, with the panel switched off. The trigger action appends each event name to the
// events list, so that list is the order in which they were sent.
class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scene& scene = *run.engine().scene();
        eng::Object& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<eng::RectTransform>();
        canvas.AddComponent<eng::Canvas>();
        eng::Object& p = scene.CreateObject("panel", &canvas);
        p.AddComponent<eng::RectTransform>();
        overlay = scene.CreateObject("overlay", &p).AddComponent<eng::Image>();
        overlay->color = {0, 0, 0, 0};
        content = scene.CreateObject("content", &p).AddComponent<eng::RectTransform>();
        panel = p.AddComponent<CECommonUI>();
        panel->blackoverlay = overlay;
        panel->mainUIRoot = content;
        panel->triggerActions = [this](CECommonUI&, const std::string& e) { events.push_back(e); };
        // Switched off last, once everything is wired, so a test must show or activate the panel
        // before it sees movement. The test that hides an already hidden panel relies on this
        // state.
        p.SetActive(false);
    }
    // The cast drops the fraction, so 0.5 is added first to round to the nearest frame. A product
    // that came out just under 18 would otherwise run 17 frames and shift every timing below.
    void seconds(double s) { run.frames(static_cast<int>(s * 60 + 0.5)); }
    // Read from the root canvas rather than written as a number, so the slide distances hold for
    // whatever size the canvas has.
    float width() { return eng::root_canvas(content->object())->size().x; }

    test::GameRun run;
    eng::Image* overlay = nullptr;
    eng::RectTransform* content = nullptr;
    CECommonUI* panel = nullptr;
    Names events;
};

TEST_F(Panel, ShowingDimsThenSlidesTheContentInFromTheLeft) {
    panel->Show();
    EXPECT_TRUE(panel->active());
    EXPECT_EQ(events, Names{"BEFORE_SHOW"});
    // The content stays off during the dimming, so it can't be seen at its old place before the
    // slide sets its start.
    EXPECT_FALSE(content->object().active_self());
    seconds(0.3);
    EXPECT_TRUE(content->object().active_self());
    EXPECT_EQ(events, (Names{"BEFORE_SHOW", "AFTER_SHOW"}));
    // This is the exact start of the slide, 1.5 widths to the left. The comparison holds because
    // at 0.3 s the content has just been switched on and has not moved yet.
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1.5f * width());
    seconds(0.2);
    EXPECT_FLOAT_EQ(overlay->color.a, 0.5f);
    float furthest = content->anchoredPosition.x;
    // The overshoot lies in the middle of the slide, so the position is sampled after every frame
    // instead of at the end. With the 0.5 s already run, the loop ends 1.5 s after Show, past the
    // 0.3 s wait and the one-second slide.
    for (int i = 0; i < 60; ++i) {
        run.frames(1);
        furthest = std::max(furthest, content->anchoredPosition.x);
    }
    EXPECT_GT(furthest, 0) << "back-out easing passes its end before settling";
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(Panel, HidingSlidesOutFadesAndThenDeactivates) {
    // The second pass shows the panel again after the first has hidden it, so this also checks
    // that a hidden panel can be reused.
    for (const bool back_button : {false, true}) {
        SCOPED_TRACE(back_button);
        panel->Show();
        // Long enough for the whole entrance, 0.3 s and then 1 s, so that hiding starts from a
        // resting panel.
        seconds(1.5);
        events.clear();
        back_button ? panel->BackButtonTapped() : panel->Hide();
        EXPECT_EQ(events, Names{"BEFORE_HIDE"});
        seconds(0.3);
        EXPECT_FLOAT_EQ(overlay->color.a, 0.5f) << "the overlay waits 0.3 s";
        seconds(0.4);
        EXPECT_TRUE(panel->active());
        EXPECT_LT(overlay->color.a, 0.5f);
        // This makes 0.8 s since the hide began. The panel was still active at 0.7 s, so its
        // switching off falls in these last six frames.
        seconds(0.1);
        EXPECT_FALSE(panel->active());
        EXPECT_EQ(events, (Names{"BEFORE_HIDE", "AFTER_HIDE"}));
    }
}

TEST_F(Panel, HidingAHiddenPanelSendsNothing) {
    panel->Hide();
    EXPECT_TRUE(events.empty());
}

TEST_F(Panel, SlidesGoOneAndAHalfCanvasWidthsInOneSecond) {
    CEAnimationManager* slides = CEAnimationManager::Instance();
    ASSERT_TRUE(slides);
    EXPECT_EQ(slides->object().name(), "CEAnimationManager");
    // Activated directly and not through Show, so the manager's own calls are what moves the
    // content here.
    panel->object().SetActive(true);
    slides->MoveOutUI(*content);
    seconds(0.5);
    EXPECT_LT(content->anchoredPosition.x, 1.5f * width());
    seconds(0.5);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 1.5f * width());
    // The content stands at +1.5 widths after sliding out. The call itself moves it to -1.5
    // widths, before any frame runs, so it enters from the left again.
    slides->MoveInUI(*content);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1.5f * width()) << "starts on the left";
    seconds(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
}

class Rating : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scene& scene = *run.engine().scene();
        eng::Object& top = scene.CreateObject("top");
        rate = &scene.CreateObject("rate", &top);
        thanks = &scene.CreateObject("thanks", &top);
        rate->SetActive(false);
        thanks->SetActive(false);
        controller = top.AddComponent<ROTopUIController>();
        controller->rateUI = rate;
        controller->thankSupportUI = thanks;
        controller->storeURL = "https://store.example/game";
        // The controller's instance is set when it first runs, so one frame has to pass before a
        // test may ask for it.
        run.frames(1);
    }
    eng::PrefStore& prefs() { return run.engine().prefs(); }

    test::GameRun run;
    eng::Object* rate = nullptr;
    eng::Object* thanks = nullptr;
    ROTopUIController* controller = nullptr;
};

TEST_F(Rating, TheInstanceIsSetWhenItFirstRuns) {
    EXPECT_EQ(ROTopUIController::Instance(), controller);
}

TEST_F(Rating, ThePromptShowsOnceTheCountPassesFourAndStartsOver) {
    struct Step {
        int32_t add;
        bool shown;
        int32_t stored;
    };
    // The steps build on each other: 0+1=1, 1+3=4 which does not pass four, 4+1=5 which prompts
    // and stores 0, 0+2=2, and 2+9=11 which prompts and again stores 0, not a remainder.
    for (const Step& s : {Step{1, false, 1}, Step{3, false, 4}, Step{1, true, 0}, Step{2, false, 2},
                          Step{9, true, 0}}) {
        SCOPED_TRACE(s.add);
        // Hidden again before each step, so a prompt left over from the step before can't count as
        // shown.
        rate->SetActive(false);
        controller->RateEventAdd(s.add);
        EXPECT_EQ(rate->active_self(), s.shown);
        EXPECT_EQ(prefs().GetInt("rateEvent", -1), s.stored);
    }
}

TEST_F(Rating, NeverAgainMeansNeverAndTheCountStillGrows) {
    prefs().SetInt("rateNeverShow", 1);
    // The total runs 4, 8, 12. It passes four on the second call, but with no prompt there is no
    // start over either.
    for (int i = 0; i < 3; ++i) controller->RateEventAdd(4);
    EXPECT_FALSE(rate->active_self());
    EXPECT_EQ(prefs().GetInt("rateEvent", -1), 12);
}

TEST_F(Rating, RatingOpensTheStorePageThanksAndKeepsThePromptAway) {
    controller->PopRate();
    controller->GetRate();
    EXPECT_EQ(prefs().GetInt("rateNeverShow", 0), 1);
    EXPECT_FALSE(rate->active_self());
    EXPECT_TRUE(thanks->active_self());
    const auto urls = run.engine().trace().of_kind("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]["address"], "https://store.example/game");
    controller->ThankSupportClose();
    EXPECT_FALSE(thanks->active_self());
}

TEST_F(Rating, FeedbackThanksAndStoresWithoutTheStore) {
    controller->PopRate();
    controller->GetFeedback();
    EXPECT_EQ(prefs().GetInt("rateNeverShow", 0), 1);
    EXPECT_TRUE(thanks->active_self());
    EXPECT_TRUE(run.engine().trace().of_kind("url").empty());
}

TEST_F(Rating, GoRateThanksWithoutStoringAndCloseHidesThePrompt) {
    controller->PopRate();
    controller->GoRate();
    EXPECT_FALSE(rate->active_self());
    EXPECT_TRUE(thanks->active_self());
    // Asks whether the key exists, so even a stored 0 would fail: this path must leave the key
    // untouched.
    EXPECT_FALSE(prefs().HasKey("rateNeverShow"));
    controller->PopRate();
    controller->RateUIClose();
    EXPECT_FALSE(rate->active_self());
}

}  // namespace
}  // namespace game
