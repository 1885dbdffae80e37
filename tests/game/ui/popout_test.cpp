// Popout windows: the queue of alerts, message windows that dismiss themselves on real
// time, the buttons each type shows, shrinking long messages and one tap per window.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/trace.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/ro_popout_controller.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using Type = PopoutWindowAlertType;
using Act = PopoutWindowAlertActionType;

class Popout : public ::testing::Test {
protected:
    void SetUp() override {
        // Class-wide state outlives a run; each test starts as a fresh game does.
        ROPopoutController::pendingPopouts.clear();
        // A flag left true by an earlier test would make the first alert here wait for a window
        // that no longer exists.
        ROPopoutController::isShowingPopout = false;
    }
    // Makes an alert whose callback appends the chosen action to the actions list, so a test can
    // check both which taps got through and their order.
    ROPopoutController* alert(const std::string& message, Type type = Type::ConfrimOrCancel) {
        return ROPopoutController::CreatePopoutAlert(
            "Title", message, type, [this](ROPopoutController&, Act a) { actions.push_back(a); },
            "con");
    }
    void seconds(double s) { run.frames(static_cast<int>(s * 60 + 0.5)); }
    // A null window counts as not shown, so a failed creation gives a failed check and not a
    // crash.
    static bool shown(ROPopoutController* w) { return w && w->rootCanvas->active(); }
    static float body_x(ROPopoutController* w) {
        return w->alertWindow->GetComponent<eng::RectTransform>()->anchoredPosition.x;
    }
    std::vector<std::string> logs() {
        std::vector<std::string> lines;
        for (const auto& e : run.engine().trace().of_kind("log"))
            lines.push_back(e["text"].get<std::string>());
        return lines;
    }

    test::GameRun run;
    std::vector<Act> actions;
};

TEST_F(Popout, TwoAlertsBackToBackShowOneAfterTheOther) {
    ROPopoutController* first = alert("first");
    ROPopoutController* second = alert("second");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(shown(first));
    EXPECT_FALSE(shown(second));
    // The showing window is not in the queue; the one entry is the second alert.
    EXPECT_EQ(ROPopoutController::pendingPopouts.size(), 1u);
    seconds(2);
    EXPECT_FALSE(shown(second)) << "waits while the first is up";
    // The raw pointer is no use once the window is destroyed, so this reference is taken before
    // the tap. It turns false when its window is gone.
    const eng::Ref<ROPopoutController> first_ref(first);
    first->ConfirmTapped();
    seconds(0.3);
    EXPECT_FALSE(shown(second)) << "the first is still leaving";
    // Half a second has now passed since the tap, more than the 0.4 s a window needs to leave, so
    // the queue has moved on.
    seconds(0.2);
    EXPECT_FALSE(first_ref) << "the first was destroyed";
    EXPECT_TRUE(shown(second));
    EXPECT_TRUE(ROPopoutController::pendingPopouts.empty());
    EXPECT_EQ(actions, std::vector<Act>{Act::OnConfirm});
}

TEST_F(Popout, AMessageOf44CharactersDismissesAfter2point8SecondsOfRealTime) {
    const std::string message(44, 'x');
    EXPECT_FLOAT_EQ(ROPopoutController::message_seconds(message), 2.8f);
    run.engine().time().time_scale = 0;  // a paused game does not hold it
    ROPopoutController* w = ROPopoutController::CreatePopoutMessage(message, nullptr);
    ASSERT_TRUE(w);
    const eng::Ref<ROPopoutController> ref(w);
    seconds(1);
    // After 1 s the entrance is over, so this is the resting place that the later checks compare
    // against.
    const float rest = body_x(w);
    // Stops one frame short: 60 frames and then 107 make 167, while 2.8 s is 168. The next three
    // frames cross the limit and let the slide begin.
    seconds(2.8 - 1 - 1.0 / 60);
    EXPECT_FLOAT_EQ(body_x(w), rest) << "still resting just before 2.8 s";
    seconds(3.0 / 60);  // the slide begins in the frame after the one that dismisses
    EXPECT_NE(body_x(w), rest) << "leaving once 2.8 s have passed";
    seconds(0.45);
    EXPECT_FALSE(ref);
}

TEST_F(Popout, TheDelayCountsCharactersNotBytes) {
    struct Case {
        std::string message;
        float seconds;
    };
    // The expected values fit 0.6 s plus 0.05 s a character: 40 give 0.6+2.0=2.6 and 44 give
    // 0.6+2.2=2.8. The Chinese text is 132 bytes long, so counting bytes would give 7.2 s.
    const Case cases[] = {{"", 0.6f},
                          {std::string(40, 'a'), 2.6f},
                          {std::string(44, 'a'), 2.8f},
                          // 44 Chinese characters, three bytes each
                          {[] {
                               std::string s;
                               for (int i = 0; i < 44; ++i) s += "钱";
                               return s;
                           }(),
                           2.8f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ROPopoutController::message_seconds(c.message), c.seconds) << c.message;
}

TEST_F(Popout, AMessageWindowHoldsNoLaterWindowBack) {
    ROPopoutController* message = ROPopoutController::CreatePopoutMessage("Saved!", nullptr);
    // Made with no frame in between, so the alert can't have profited from the message leaving
    // first; both are up together.
    ROPopoutController* later = alert("right away");
    EXPECT_TRUE(shown(message));
    EXPECT_TRUE(shown(later));
    EXPECT_TRUE(ROPopoutController::isShowingPopout);
}

TEST_F(Popout, EachTypeShowsItsButtons) {
    struct Case {
        Type type;
        bool okay, confirm, cancel;
    };
    // A window that dismisses itself has no buttons, a plain message has the single okay button,
    // and a choice has the confirm and cancel pair without okay.
    for (const Case& c : {Case{Type::MessageDismissWithDelay, false, false, false},
                          Case{Type::ConfrimMessage, true, false, false},
                          Case{Type::ConfrimOrCancel, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The window of the last pass is never dismissed, so the flag is cleared by hand to keep
        // this one from being queued.
        ROPopoutController::isShowingPopout = false;
        ROPopoutController* w = alert("choose", c.type);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->okayButton->object().active_self(), c.okay);
        EXPECT_EQ(w->confirmButton->object().active_self(), c.confirm);
        EXPECT_EQ(w->cancelButton->object().active_self(), c.cancel);
    }
}

TEST_F(Popout, LongMessagesGetSmallerLetters) {
    struct Case {
        size_t length;
        bool resize;
        int32_t expected;  // 0: the template's own size
    };
    // Each limit is tried from both sides: up to 50 characters keep the template's size, 51 to 65
    // get 20, 66 to 80 get 16 and 81 gets 13. The last case shows that length does not matter with
    // resizing off.
    for (const Case& c :
         {Case{50, true, 0}, Case{51, true, 20}, Case{65, true, 20}, Case{66, true, 16},
          Case{80, true, 16}, Case{81, true, 13}, Case{120, false, 0}}) {
        SCOPED_TRACE(c.length);
        ROPopoutController::isShowingPopout = false;
        const eng::Object* tpl = run.engine().template_object("Windows/PopoutConfirm");
        ASSERT_TRUE(tpl);
        // The template is copied directly, since autoResizeText has to be set before Setup picks
        // the size, and the create functions return a window that is already set up.
        eng::Object& copy = run.engine().scene()->Instantiate(*tpl, nullptr);
        auto* w = copy.GetComponent<ROPopoutController>();
        // Read before Setup can change it, so the cases that expect 0 compare with the size the
        // copy came with.
        const int32_t own = w->messageText->fontSize;
        w->autoResizeText = c.resize;
        w->Setup("t", std::string(c.length, 'm'), Type::ConfrimMessage, nullptr);
        EXPECT_EQ(w->messageText->fontSize, c.expected ? c.expected : own);
        EXPECT_EQ(w->messageText->text, std::string(c.length, 'm'));
        EXPECT_EQ(w->titleText->text, "t");
    }
}

TEST_F(Popout, AWindowTakesOneTapUnlessToldOtherwise) {
    ROPopoutController* once = alert("once");
    // The window is kept up on purpose. The second tap then reaches a live window, so it is
    // refused by the one-tap rule and not because the window is leaving.
    once->dismissAfterTapButton = false;
    once->ConfirmTapped();
    once->CancelTapped();
    EXPECT_EQ(actions, std::vector<Act>{Act::OnConfirm});

    actions.clear();
    // The first window still stands, as its tap did not dismiss it, so the flag is cleared to let
    // this one show.
    ROPopoutController::isShowingPopout = false;
    ROPopoutController* many = alert("many");
    many->dismissAfterTapButton = false;
    many->preventMultipleTaps = false;
    many->CancelTapped();
    many->ConfirmTapped();
    EXPECT_EQ(actions, (std::vector<Act>{Act::OnCancel, Act::OnConfirm}));
}

TEST_F(Popout, TheButtonsOfTheTemplateReachTheirWindow) {
    ROPopoutController* w = alert("tap");
    // Clicks the button and not the handler, which proves that the template's binding leads to
    // this copy of the window.
    w->cancelButton->click();
    EXPECT_EQ(actions, std::vector<Act>{Act::OnCancel});
}

TEST_F(Popout, AKeptWindowIsHiddenNotDestroyed) {
    ROPopoutController* w = alert("keep me");
    // With this set, the window survives its own dismissal: the reference stays true, the canvas
    // goes off and the showing flag is still released for the next alert.
    w->deactiveWhenDismiss = true;
    const eng::Ref<ROPopoutController> ref(w);
    w->Dismiss();
    seconds(0.5);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(shown(w));
    EXPECT_FALSE(ROPopoutController::isShowingPopout);
}

TEST_F(Popout, AShowingWindowThatIsDestroyedLetsTheNextOneShow) {
    ROPopoutController* first = alert("first");
    ROPopoutController* second = alert("second");
    // Destroyed without a tap or a dismissal. The showing flag has to be released on this path as
    // well, or the second alert would wait for ever.
    run.engine().scene()->Destroy(first->object());
    seconds(0.1);
    EXPECT_TRUE(shown(second));
}

TEST_F(Popout, AQueuedWindowThatIsDestroyedIsDropped) {
    alert("first");
    ROPopoutController* second = alert("second");
    ROPopoutController* third = alert("third");
    // The first alert is neither tapped nor dismissed, so it is the loss of the queue's head that
    // brings the third one up.
    run.engine().scene()->Destroy(second->object());
    seconds(0.1);
    // The queue's head is gone: the next in line no longer waits for it.
    EXPECT_TRUE(shown(third));
    EXPECT_TRUE(ROPopoutController::pendingPopouts.empty());
}

TEST_F(Popout, ShowAndDismissAnimateOnRealTime) {
    // With game time stopped, an animation that ran on it would stay at its first position and
    // fail each check below.
    run.engine().time().time_scale = 0;
    ROPopoutController* w = alert("slide");
    const eng::Ref<ROPopoutController> ref(w);
    run.frames(1);
    EXPECT_LT(body_x(w), 0) << "comes in from the left";
    seconds(0.4);
    EXPECT_FLOAT_EQ(body_x(w), 0);
    EXPECT_FLOAT_EQ(w->alertWindow->alpha, 1);
    EXPECT_NEAR(w->blackLayer->color.a, 0.6f, 1e-6);
    w->Dismiss();
    seconds(0.3);
    EXPECT_GT(body_x(w), 100) << "leaves to the right";
    EXPECT_LT(w->blackLayer->color.a, 0.6f) << "the dimming fades after 0.1 s";
    // Together with the 0.3 s above this makes 0.45 s, just past the 0.4 s after which the window
    // is gone.
    seconds(0.15);
    EXPECT_FALSE(ref) << "gone 0.4 s after the dismissal";
}

TEST_F(Popout, TemplatesLoadOnceAndEveryWindowIsANewCopy) {
    ROPopoutController* a = alert("a");
    ROPopoutController* b = alert("b");
    EXPECT_NE(a, b);
    const auto lines = logs();
    // A new run has new templates: the class-wide one is fetched again, once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "loading popout file Windows/PopoutConfirm"),
              1);
    // Two windows give two of these lines but a single one of the other, so the template is
    // fetched once while each window is made by itself.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "loading file Windows/PopoutConfirm"), 2);
}

TEST_F(Popout, AMissingTemplateMakesNoWindow) {
    EXPECT_EQ(ROPopoutController::CreatePopoutAlertByFile("t", "m", Type::ConfrimMessage, nullptr,
                                                          "Windows/NoSuchWindow"),
              nullptr);
    // Had the flag been set without a window, nothing would ever clear it and later alerts would
    // queue behind nothing.
    EXPECT_FALSE(ROPopoutController::isShowingPopout);
}

}  // namespace
}  // namespace game
