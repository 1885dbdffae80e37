// The back key's walk over the close buttons, on a small scene of its own, and on the
// game's scene: Escape closes the dialog on top, else asks whether to leave.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "game/core/ids.hpp"
#include "game/ui/back_press_con.hpp"
#include "game/ui/full_screen_dialog_base.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

// Builds its own close buttons and BackPressCon in a bare scene, so the order of the list is known
// exactly.
class BackPress : public ::testing::Test {
protected:
    eng::Scene& scene() { return *run.engine().scene(); }
    /// A close button that counts its clicks.
    eng::Object& close_button(const std::string& name, int& clicks) {
        // The listener keeps a reference to the caller's counter, so that variable must live as
        // long as presses can reach the button.
        eng::Object& o = scene().CreateObject(name);
        o.AddComponent<eng::Button>()->add_listener([&clicks] { ++clicks; });
        return o;
    }
    // The press is handled in the next frame, so one frame is run before anything is checked.
    void press_back() {
        run.engine().input().press_back();
        run.frames(1);
    }
    test::GameRun run;
};

TEST_F(BackPress, ClicksOnlyTheLastOpenCloseButton) {
    int first = 0, second = 0, hidden = 0;
    eng::Object& exit_panel = scene().CreateObject("exit");
    exit_panel.SetActive(false);
    eng::Object& no_button = scene().CreateObject("label");
    eng::Object& closed = close_button("closed", hidden);
    closed.SetActive(false);
    auto* con = scene().CreateObject("back").AddComponent<BackPressCon>();
    // Walked from the end, the list offers an object without a button, then an inactive one, then
    // b, which takes the click. The walk stops there, so a stays at 0 and the exit panel stays
    // closed.
    con->CloseButtonList = {&close_button("a", first), &close_button("b", second), &closed,
                            &no_button};
    con->ExitPanel = &exit_panel;

    press_back();
    EXPECT_EQ(std::make_tuple(first, second, hidden), std::make_tuple(0, 1, 0));
    EXPECT_FALSE(exit_panel.active_self());
    run.frames(1);  // only the frame of the press counts
    EXPECT_EQ(second, 1);
}

TEST_F(BackPress, WithNoDialogOpenItAsksWhetherToLeave) {
    int clicks = 0;
    eng::Object& closed = close_button("closed", clicks);
    closed.SetActive(false);
    eng::Object& exit_panel = scene().CreateObject("exit");
    exit_panel.SetActive(false);
    auto* con = scene().CreateObject("back").AddComponent<BackPressCon>();
    con->CloseButtonList = {&closed};
    con->ExitPanel = &exit_panel;

    press_back();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(exit_panel.active_self());
    // Leaving is a request noted by the engine, so the test can go on and read it.
    con->ExitGame();
    EXPECT_TRUE(run.engine().quit_requested());
}

// Uses the game's own scene, with the close buttons and exit panel that are set there.
class GameBackPress : public test::ScreensTest {
protected:
    void press_back() {
        run.engine().input().press_back();
        run.frames(1);
    }
    FullScreenDialogBase& exit_dialog() {
        return *run.find<BackPressCon>().ExitPanel->GetComponent<FullScreenDialogBase>();
    }
};

TEST_F(GameBackPress, EscapeClosesTheScreenOnTop) {
    // The keypad lies over the bank, so the first press must close the keypad alone, with a single
    // closing sound, and the second the bank. The exit question stays away as long as there was a
    // screen to close.
    world().ui_enter(screen::bank);
    world().ui_enter(screen::keypad);
    press_back();
    EXPECT_EQ(shown(), std::set<int>{screen::bank});
    EXPECT_EQ(sounds("menu"), std::vector<int>{menu_sound::close});
    press_back();
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(exit_dialog().isShow());
}

TEST_F(GameBackPress, EscapeWithNothingOpenAsksAndEscapeAgainStays) {
    press_back();
    EXPECT_TRUE(exit_dialog().isShow());
    // Half a second, longer than the dialog's 0.25 second animation, so the next press meets a
    // dialog that is fully open.
    run.frames(30);
    press_back();  // the exit panel's own "stay"
    run.frames(30);
    EXPECT_FALSE(exit_dialog().isShow());
    EXPECT_FALSE(run.engine().quit_requested());
}

}  // namespace
}  // namespace game
