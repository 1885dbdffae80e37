// Hover and focus: the mouse's hover look, and the keyboard's or gamepad's focus among the
// buttons a pointer could reach, pressed with the submit key.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "ui_test_scene.hpp"

namespace eng::test {
namespace {

using Names = std::vector<std::string>;

struct Focus : ::testing::Test {
    UiScene ui;  // 1920 × 1080, one canvas unit per pixel
    // The canvases and everything on them belong to ui, which must be declared first. The 10 sorts
    // the dialog above the game.
    Canvas& game = ui.canvas("Game");
    Canvas& dialog = ui.canvas("Dialog", 10);
    Names clicks;

    // Positions count from the middle of the canvas with y upwards: {200, -100} has its centre at
    // pixel (1160, 640). The name is captured by value because the listener outlives this call.
    Button& button(Canvas& on, const std::string& name, Vec2 pos) {
        Object& o = ui.widget(on, name, {.pos = pos, .size = {160, 60}});
        o.AddComponent<Image>();
        auto& b = *o.AddComponent<Button>();
        b.add_listener([this, name] { clicks.push_back(name); });
        return b;
    }
    /// A dialog: a dimmer over the whole screen and three buttons, given out of reading order.
    void open_dialog() {
        // Anchored to both corners with no extra size, the dimmer fills the canvas, and its Image
        // takes the pointer from whatever lies beneath.
        Object& dimmer =
            ui.widget(dialog, "dimmer", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        dimmer.AddComponent<Image>();
        // Reading order goes by place, not by creation: title_help stands in the upper row, then
        // ok at x 760 and cancel at x 1160 share the lower one.
        button(dialog, "cancel", {200, -100});
        button(dialog, "title_help", {0, 200});
        button(dialog, "ok", {-200, -100});
    }
    Object* focused() { return ui.engine.events().focused(); }
    std::string focused_name() { return focused() ? focused()->name() : "none"; }
    // The step is only queued as input; the frame after it moves the focus.
    void step(int n) {
        ui.engine.input().step_focus(n);
        ui.frames(1);
    }
    Color tint(const Button& b) { return b.GetComponent<Image>()->tint(); }
};

TEST_F(Focus, MovesInReadingOrderAmongTheDialogsButtonsAndWraps) {
    button(game, "bag", {-700, 400});
    open_dialog();
    ui.frames(1);
    EXPECT_EQ(focused_name(), "none");
    struct Case {
        int step;
        const char* focused;
    };
    // The bag lies under the dimmer: it never takes the focus.
    const Case cases[] = {{1, "title_help"}, {1, "ok"},  {1, "cancel"},      {1, "title_help"},
                          {-1, "cancel"},    {-1, "ok"}, {-1, "title_help"}, {-1, "cancel"}};
    // The steps follow on from each other, each starting where the last one ended. The fourth
    // wraps from cancel to title_help, and the fifth wraps back the other way.
    for (const Case& c : cases) {
        step(c.step);
        EXPECT_EQ(focused_name(), c.focused) << c.step;
    }
}

TEST_F(Focus, ABackwardStepFromNothingTakesTheLastButton) {
    open_dialog();
    step(-1);
    EXPECT_EQ(focused_name(), "cancel");
}

TEST_F(Focus, SubmitClicksTheFocusedButtonOnlyAndShowsItsLook) {
    open_dialog();
    // With no focus the press is lost and not saved up: after two steps and a second press the
    // list holds a single "ok".
    ui.engine.input().press_submit();
    ui.frames(1);
    EXPECT_TRUE(clicks.empty()) << "nothing has the focus yet";
    step(1);
    step(1);
    auto& ok = *focused()->GetComponent<Button>();
    EXPECT_EQ(tint(ok), ok.hoverColor);
    ui.engine.input().press_submit();
    ui.frames(1);
    EXPECT_EQ(clicks, Names{"ok"});
    // Moves on to cancel, so ok must fall back to the plain tint.
    step(1);
    EXPECT_EQ(tint(ok), Color{}) << "the look leaves with the focus";
}

TEST_F(Focus, GoesWhenItsButtonCanNoLongerBeReached) {
    Button& bag = button(game, "bag", {-700, 400});
    step(1);
    EXPECT_EQ(focused(), &bag.object());
    // The focus is checked again in the next frame although no key was pressed, and the following
    // submit finds nothing to click.
    open_dialog();  // covers the bag
    ui.frames(1);
    EXPECT_EQ(focused_name(), "none");
    ui.engine.input().press_submit();
    ui.frames(1);
    EXPECT_TRUE(clicks.empty());
    // Hiding the dialog uncovers the bag again, so being out of reach no longer explains the
    // missing focus; only the switched-off button does.
    bag.interactable = false;
    dialog.object().SetActive(false);
    step(1);
    EXPECT_EQ(focused_name(), "none") << "a button that does not react takes no focus";
}

TEST_F(Focus, TheButtonUnderTheMouseShowsItsHoverLookUntilTheMouseLeaves) {
    Button& bag = button(game, "bag", {0, 0});
    Button& shop = button(game, "shop", {400, 0});
    struct Case {
        std::optional<Vec2> mouse;
        bool bag_hovered, shop_hovered;
    };
    // The bag spans x 880 to 1040 and the shop 1280 to 1440, so 1360 meets only the shop and (100,
    // 100) neither. The fourth case goes back to the bag so that the last, with no mouse at all,
    // has a hover look to take away.
    const Case cases[] = {{Vec2{960, 540}, true, false},
                          {Vec2{1360, 540}, false, true},
                          {Vec2{100, 100}, false, false},
                          {Vec2{960, 540}, true, false},
                          {std::nullopt, false, false}};
    for (const Case& c : cases) {
        ui.engine.input().set_hover(c.mouse);
        ui.frames(1);
        EXPECT_EQ(bag.hovered(), c.bag_hovered);
        EXPECT_EQ(shop.hovered(), c.shop_hovered);
        EXPECT_EQ(tint(bag), c.bag_hovered ? bag.hoverColor : Color{});
    }
    // The mouse is put back over the bag: the disabled look wins over the hover look.
    bag.interactable = false;
    ui.engine.input().set_hover(Vec2{960, 540});
    ui.frames(1);
    EXPECT_EQ(tint(bag), bag.disabledColor);
}

}  // namespace
}  // namespace eng::test
