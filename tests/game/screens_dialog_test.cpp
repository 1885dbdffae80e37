// The animated dialog: hidden at creation, fading and sliding in and out on unscaled time,
// pausing the game when asked, cancelled by the back key, and with text fields that take
// the keyboard.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/full_screen_dialog_base.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Builds a dialog from a dimmer and a window and steps it frame by frame. The raw pointers refer
// to objects and components that the scene owns.
class Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scene& scene = *run.engine().scene();
        eng::Object& root = scene.CreateObject("dialog");
        root.AddComponent<eng::RectTransform>();
        root.AddComponent<eng::Canvas>();
        eng::Object& dimmer = scene.CreateObject("dimmer", &root);
        background = dimmer.AddComponent<eng::CanvasGroup>();
        window = &scene.CreateObject("window", &root);
        rect = window->AddComponent<eng::RectTransform>();
        // The dialog is made after its parts, as a scene load wakes it with them in place.
        dialog = make(root);
    }
    // The fade time and offset are set to odd values before the component is added, so the first
    // test can tell that creation replaces them. The parts must be set by then too, because
    // creation hides them. Ownership goes to the object, and the cast back is valid because the
    // component was made as this very type.
    FullScreenDialogBase* make(eng::Object& on) {
        auto d = std::make_unique<FullScreenDialogBase>();
        d->fadeTime = 3;  // scene values the creation replaces
        d->offset = 99;
        d->background = background;
        d->window = window;
        return static_cast<FullScreenDialogBase*>(on.AddComponent(std::move(d)));
    }
    // Turns seconds into frames at 60 a second, rounding to the nearest: 0.3 gives 18 frames, more
    // than the 15 that a 0.25 second animation takes.
    void seconds(double s) { run.frames(static_cast<int>(s * 60 + 0.5)); }
    // The dialog sets this group up itself, so it may be asked for once make() has run.
    eng::CanvasGroup& window_group() { return *dialog->windowGroup; }

    test::GameRun run;
    eng::CanvasGroup* background = nullptr;
    eng::Object* window = nullptr;
    eng::RectTransform* rect = nullptr;
    FullScreenDialogBase* dialog = nullptr;
};

TEST_F(Dialog, StartsHiddenWithItsDefaults) {
    EXPECT_FLOAT_EQ(dialog->fadeTime, FullScreenDialogBase::DEFAULT_TWEEN_DURATION);
    EXPECT_FLOAT_EQ(dialog->animateTime, 0.25f);
    EXPECT_FLOAT_EQ(dialog->offset, FullScreenDialogBase::DEFAULT_OFFSET);
    EXPECT_FALSE(background->object().active_self());
    EXPECT_FALSE(window->active_self());
    // SetUp gave the window no group of its own, so the one found on it was added by the dialog.
    ASSERT_TRUE(dialog->windowGroup);
    EXPECT_EQ(dialog->windowGroup->object().name(), "window");
    EXPECT_FALSE(window_group().blocksRaycasts);
    EXPECT_FALSE(dialog->isShow());
}

TEST_F(Dialog, ShowsFadingAndSlidingInThenTakesTouches) {
    dialog->Show();
    EXPECT_TRUE(dialog->isShow());
    EXPECT_TRUE(window->active_self());
    EXPECT_TRUE(background->object().active_self());
    // One frame in, the window is still partly clear and left of its place, and must not take
    // touches until it has arrived.
    run.frames(1);
    EXPECT_LT(window_group().alpha, 1);
    EXPECT_LT(rect->anchoredPosition.x, 0);
    EXPECT_FALSE(window_group().blocksRaycasts);
    seconds(0.3);
    EXPECT_FLOAT_EQ(window_group().alpha, 1);
    EXPECT_FLOAT_EQ(background->alpha, 1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    EXPECT_TRUE(window_group().blocksRaycasts);
    EXPECT_FALSE(dialog->isAnimating);
}

TEST_F(Dialog, ADelayHoldsTheFadesBack) {
    dialog->Show(1);
    // Half a second falls inside the one second delay, so both fades are still at 0. After 0.8
    // more, 1.3 seconds have passed, which covers the delay and the 0.25 second fade.
    seconds(0.5);
    EXPECT_FLOAT_EQ(window_group().alpha, 0);
    EXPECT_FLOAT_EQ(background->alpha, 0);
    seconds(0.8);
    EXPECT_FLOAT_EQ(window_group().alpha, 1);
}

TEST_F(Dialog, WithoutAnimationItIsThereAtOnce) {
    dialog->useAnimation = false;
    dialog->Show();
    EXPECT_FLOAT_EQ(window_group().alpha, 1);
    EXPECT_TRUE(window_group().blocksRaycasts);
    int done = 0;
    dialog->Hide([&done] { ++done; });
    // Without animation the window goes and the action runs inside Hide() itself, with no frame
    // between. The background is checked a little later, after 0.3 seconds.
    EXPECT_FALSE(window->active_self());
    EXPECT_FALSE(dialog->isShow());
    EXPECT_EQ(done, 1);
    seconds(0.3);
    EXPECT_FALSE(background->object().active_self());
}

TEST_F(Dialog, HidesThenRunsItsActionOnce) {
    dialog->Show();
    seconds(0.3);
    int done = 0;
    dialog->Hide([&done] { ++done; });
    // Touches are cut off as soon as hiding starts, so a button cannot be pressed in a window that
    // is fading away, though isShow() stays true until the end.
    EXPECT_FALSE(window_group().blocksRaycasts);
    EXPECT_TRUE(dialog->isShow());  // until the window has faded out
    seconds(0.3);
    EXPECT_FALSE(dialog->isShow());
    EXPECT_FALSE(window->active_self());
    EXPECT_FALSE(background->object().active_self());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, FullScreenDialogBase::DEFAULT_OFFSET);
    EXPECT_EQ(done, 1);
    // The earlier action must not be left behind for a second Hide() to run again, so done stays
    // at 1.
    dialog->Hide();  // not shown: nothing to do
    seconds(0.3);
    EXPECT_EQ(done, 1);
}

TEST_F(Dialog, ShowingWithPauseStopsGameTimeButStillAnimates) {
    dialog->showWithPause = true;
    dialog->Show();
    // Game time stands still from here on, so the window can reach full alpha only by unscaled
    // time. Hiding sets the scale back to 1.
    EXPECT_FLOAT_EQ(run.engine().time().time_scale, 0);
    seconds(0.3);
    EXPECT_FLOAT_EQ(window_group().alpha, 1);
    dialog->Hide();
    seconds(0.3);
    EXPECT_FLOAT_EQ(run.engine().time().time_scale, 1);
}

TEST_F(Dialog, TheBackKeyCancelsWhenAllowed) {
    for (const bool allowed : {true, false}) {
        // When the key is not allowed, the dialog is still open after the press, and the Hide() at
        // the end of the round closes it.
        dialog->m_ESCEnable = allowed;
        dialog->Show();
        seconds(0.3);
        run.engine().input().press_back();
        run.frames(1);
        seconds(0.3);
        EXPECT_EQ(dialog->isShow(), !allowed) << allowed;
        dialog->Hide();
        seconds(0.3);
    }
}

TEST_F(Dialog, TabMovesTheFocusThroughTheFieldsAndWraps) {
    // With an empty list there is no first field to pick, so the focus stays null instead of an
    // index being taken from nothing.
    dialog->ChangeActiveInput();  // no fields: nothing
    EXPECT_FALSE(dialog->focusedInput);
    eng::Scene& scene = *run.engine().scene();
    eng::Object& a = scene.CreateObject("a");
    eng::Object& b = scene.CreateObject("b");
    dialog->inputList = {&a, &b};
    std::vector<std::string> order;
    // Three moves over two fields: from no focus to a, on to b, then past the end back to a.
    for (int i = 0; i < 3; ++i) {
        dialog->ChangeActiveInput();
        order.push_back(dialog->focusedInput->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(Dialog, ItsFirstFieldTakesTheKeyboardAndTabMovesOn) {
    eng::Scene& scene = *run.engine().scene();
    eng::Text& code = *scene.CreateObject("code", window).AddComponent<eng::Text>();
    eng::Text& name = *scene.CreateObject("name", window).AddComponent<eng::Text>();
    dialog->inputList = {&code.object(), &name.object()};
    // Puts the focus on the second field beforehand, so the check after Show() proves it was moved
    // to the first.
    dialog->focusedInput = &name.object();  // left over from before
    dialog->Show();
    ASSERT_EQ(dialog->focusedInput.get(), &code.object()) << "the first field has the focus";
    eng::Input& input = run.engine().input();
    // Gives each input a frame of its own, so typing, erasing and focus moves are handled in the
    // order written.
    const auto step = [&](auto&& act) {
        act();
        run.frames(1);
    };
    // The code field goes from GIFT to GIF, then GIFé7. Tab sends Ann to the name field, and a
    // second Tab wraps back to the code, where two erasures take the 7 and the whole é, leaving
    // GIF. Shift+Tab wraps from the first field to the last, and the e makes Anne.
    step([&] { input.type_text("GIFT"); });
    step([&] { input.press_erase(); });
    step([&] { input.type_text("é7"); });
    step([&] { input.step_focus(1); });  // Tab
    step([&] { input.type_text("Ann"); });
    step([&] { input.step_focus(1); });  // Tab again: back to the first
    step([&] { input.press_erase(); });
    step([&] { input.press_erase(); });   // "é" is two bytes, one character
    step([&] { input.step_focus(-1); });  // Shift+Tab: back to the last
    step([&] { input.type_text("e"); });
    EXPECT_EQ(code.text, "GIF");
    EXPECT_EQ(name.text, "Anne");
    // The fade is allowed to finish first, so the typing that follows meets a dialog that is fully
    // hidden.
    dialog->Hide();
    seconds(0.3);
    step([&] { input.type_text("x"); });
    EXPECT_EQ(name.text, "Anne") << "a hidden dialog took the typing";
}

}  // namespace
}  // namespace game
