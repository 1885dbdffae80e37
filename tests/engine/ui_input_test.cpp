// Pointer routing: which widget a player's pointer reaches, and the console's taps.
#include <gtest/gtest.h>

#include <functional>

#include "engine/reflect/describe.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/text.hpp"
#include "ui_test_scene.hpp"

namespace eng::test {

/// Records what reaches it, with the pointer's position across it.
struct PointerProbe : Component, PointerHandler {
    ENG_COMPONENT(PointerProbe)
    std::vector<std::string> seen;
    // The position is a fraction of the widget's size counted from its lower left corner; it goes
    // outside 0 to 1 when a drag leaves the widget.
    std::vector<Vec2> positions;
    void OnPointerDown(const PointerEventData& e) override { note("down", e); }
    void OnPointerDrag(const PointerEventData& e) override { note("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { note("click", e); }
    // Adds to both lists, so the same index in each belongs to the same event.
    void note(const std::string& what, const PointerEventData& e) {
        seen.push_back(what);
        positions.push_back(e.position);
    }
};
ENG_DESCRIBE(PointerProbe, Component) {}

namespace {

using Phase = PointerEvent::Phase;
using Names = std::vector<std::string>;

struct PointerRouting : ::testing::Test {
    UiScene ui;  // 1920 × 1080, one canvas unit per pixel
    Canvas& canvas = ui.canvas("Canvas");
    Names clicks;

    // The default place is a 200 × 200 square in the middle, x 860 to 1060 and y 440 to 640 on
    // screen. Of two siblings that overlap, the one created later lies on top. The Image is what
    // the pointer can hit; the Button is what reacts.
    Button& button(Object& parent, const std::string& name, Place place = {.size = {200, 200}}) {
        Object& o = ui.widget(parent, name, place);
        o.AddComponent<Image>();
        auto& b = *o.AddComponent<Button>();
        b.add_listener([this, name] { clicks.push_back(name); });
        return b;
    }
    Button& button(const std::string& name, Place place = {.size = {200, 200}}) {
        return button(canvas.object(), name, place);
    }
    // Needs the Image as well: the probe handles events, but without a graphic the pointer would
    // pass it by.
    PointerProbe& stick(Place place) {
        Object& o = ui.widget(canvas.object(), "stick", place);
        o.AddComponent<Image>();
        return *o.AddComponent<PointerProbe>();
    }
    // Events wait in the input until a frame routes them, so several can be sent and handled in
    // one frame, in order. The id tells one pointer from another.
    void send(Phase phase, Vec2 at, int id = 0) {
        ui.engine.input().add_pointer_event({phase, at, id});
    }
    // Down and Up arrive within a single frame, and that is enough for a click.
    void tap(Vec2 at) {
        send(Phase::Down, at);
        send(Phase::Up, at);
        ui.frames(1);
    }
};

TEST_F(PointerRouting, ATapOnOverlappingButtonsReachesOnlyTheTopOne) {
    // This one spans x 760 to 1160 and the top one 860 to 1060, so the second tap, at 1110, can
    // only meet the lower button. The third tap hits neither and leaves the list as it was.
    button("below", {.size = {400, 400}});
    button("top");
    tap({960, 540});
    EXPECT_EQ(clicks, Names{"top"});
    tap({960 + 150, 540});  // outside the top one, inside the one below
    EXPECT_EQ(clicks, (Names{"top", "below"}));
    tap({10, 10});
    EXPECT_EQ(clicks, (Names{"top", "below"}));
}

struct CoverCase {
    const char* name;
    // The defaults describe a top button that takes the tap; a case names only what it changes.
    bool button_interactable = true;
    bool group_interactable = true;
    bool group_blocks = true;
    float group_alpha = 1;
    Names expected;
};

class CoveredButton : public PointerRouting, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredButton, TapReachesWhatTheTopButtonAndItsGroupAllow) {
    const CoverCase& c = GetParam();
    button("below");
    // The panel has no graphic and cannot stop a tap by itself. What the cases see comes from its
    // group acting on the button inside it.
    Object& panel = ui.widget(canvas.object(), "panel", {.size = {400, 400}});
    auto& group = *panel.AddComponent<CanvasGroup>();
    group.interactable = c.group_interactable;
    group.blocksRaycasts = c.group_blocks;
    group.alpha = c.group_alpha;
    button(panel, "top").interactable = c.button_interactable;
    tap({960, 540});
    EXPECT_EQ(clicks, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    UiCover, CoveredButton,
    ::testing::Values(
        CoverCase{.name = "plain", .expected = {"top"}},
        // A disabled button still stops the tap: nothing behind it reacts.
        CoverCase{.name = "button_disabled", .button_interactable = false, .expected = {}},
        CoverCase{.name = "group_not_interactable", .group_interactable = false, .expected = {}},
        CoverCase{.name = "group_lets_through", .group_blocks = false, .expected = {"below"}},
        // Fading does not change what takes the pointer; only blocksRaycasts does.
        CoverCase{.name = "group_faded_out", .group_alpha = 0, .expected = {"top"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PointerRouting, DragAndUpGoToTheWidgetThatGotTheDown) {
    // Anchor and pivot in the lower left corner put the stick's own corner at pixel (0, 1080).
    PointerProbe& probe = stick({.anchorMin = {0, 0},
                                 .anchorMax = {0, 0},
                                 .pivot = {0, 0},
                                 .size = {400, 200}});  // 0..400 × 880..1080 on screen
    button("other");
    send(Phase::Down, {100, 980});
    ui.frames(1);
    // Far outside the stick, yet still its event, because the Down was. Across, 600 / 400 gives
    // 1.5; upwards, (1080 - 1030) / 200 gives 0.25.
    send(Phase::Drag, {600, 1030});
    send(Phase::Drag, {960, 540});  // over the other button
    send(Phase::Up, {960, 540});
    ui.frames(1);
    EXPECT_EQ(probe.seen, (Names{"down", "drag", "drag", "up"}));  // no click: up elsewhere
    // The Down at (100, 980): 100 / 400 across and (1080 - 980) / 200 upwards.
    EXPECT_EQ(probe.positions[0], (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(probe.positions[1], (Vec2{1.5f, 0.25f}));  // beyond the stick while dragging
    EXPECT_TRUE(clicks.empty());                         // nor did the other get one

    // The pointer moves 100 pixels between Down and Up but stays on the stick, so this still
    // counts as a click.
    send(Phase::Down, {200, 1000});
    send(Phase::Up, {300, 1000});
    ui.frames(1);
    EXPECT_EQ(probe.seen.back(), "click");
}

TEST_F(PointerRouting, EachPointerPressesOnItsOwn) {
    PointerProbe& probe =
        stick({.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {400, 200}});
    button("action");
    // The Up of pointer 2 must not end the press of pointer 1, whose Drag comes after it and still
    // reaches the stick.
    send(Phase::Down, {100, 980}, 1);  // a thumb holds the stick
    send(Phase::Down, {960, 540}, 2);  // another taps the button
    send(Phase::Up, {960, 540}, 2);
    send(Phase::Drag, {150, 980}, 1);
    ui.frames(1);
    EXPECT_EQ(clicks, Names{"action"});
    EXPECT_EQ(probe.seen, (Names{"down", "drag"}));
}

TEST_F(PointerRouting, LabelsAndIconsInsideAButtonPassTheTapToIt) {
    Object& b = button("buy").object();
    // The label is as large as the button and lies over all of it, so any tap on the button also
    // falls on the label.
    ui.widget(b, "label", {.size = {200, 200}}).AddComponent<Text>()->text = "Buy";
    ui.widget(b, "icon", {.pos = {60, 60}, .size = {50, 50}}).AddComponent<Image>();
    tap({960 - 60, 540});       // the label covers it, but texts do not take the pointer
    // The icon's centre is at (1020, 480) and it spans 50 pixels each way; the first tap, at (900,
    // 540), misses it.
    tap({960 + 60, 540 - 60});  // the icon is hit and has no handler: the tap climbs
    EXPECT_EQ(clicks, (Names{"buy", "buy"}));
}

TEST_F(PointerRouting, AHandlerThatLoadsAnotherSceneEndsTheFrameRouting) {
    Button& start = button("start");
    // Runs after the listener that button() added, so the click is already noted when the scene
    // goes. The list belongs to the fixture and survives the load, but the references to the
    // button and the canvas must not be used after it.
    start.add_listener([this] { ui.engine.load_scene("none"); });
    send(Phase::Down, {960, 540});
    send(Phase::Up, {960, 540});
    send(Phase::Down, {960, 540});  // the button of the old scene is gone: nothing is reached
    send(Phase::Up, {960, 540});
    ui.frames(1);
    EXPECT_EQ(clicks, Names{"start"});
}

struct Refusal {
    const char* name;
    // Called once the panel and the button inside it are built, to bring about the one condition
    // that should cause the refusal.
    std::function<void(Object& button, Object& panel)> arrange;
    const char* message;
};

class ConsoleClick : public PointerRouting, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ConsoleClick, IsRefusedWithTheReason) {
    Object& panel = ui.widget(canvas.object(), "panel");
    Object& b = button(panel, "buy").object();
    GetParam().arrange(b, panel);
    const auto refused = ui.engine.events().click(b);
    ASSERT_TRUE(refused);
    // Only a part has to match, so the table can leave out the rest of the message. A refused
    // click must also leave no trace in the list.
    EXPECT_NE(refused->find(GetParam().message), std::string::npos) << *refused;
    EXPECT_TRUE(clicks.empty());
}

// A refusal that comes from a group names the object that holds the group, not the button. In the
// last case the button loses its parent and becomes a root object, which is why its path shrinks
// to "/buy".
INSTANTIATE_TEST_SUITE_P(
    UiConsole, ConsoleClick,
    ::testing::Values(Refusal{"hidden", [](Object&, Object& panel) { panel.SetActive(false); },
                              "/Canvas/panel/buy: hidden"},
                      Refusal{"disabled",
                              [](Object& b, Object&) {
                                  b.GetComponent<Button>()->interactable = false;
                              },
                              "Button.interactable is false"},
                      Refusal{"group",
                              [](Object&, Object& panel) {
                                  panel.AddComponent<CanvasGroup>()->interactable = false;
                              },
                              "CanvasGroup.interactable is false on /Canvas/panel"},
                      Refusal{"no_touches",
                              [](Object&, Object& panel) {
                                  panel.AddComponent<CanvasGroup>()->blocksRaycasts = false;
                              },
                              "CanvasGroup.blocksRaycasts is false on /Canvas/panel"},
                      Refusal{"off_canvas", [](Object& b, Object&) { b.set_parent(nullptr); },
                              "/buy: not on a canvas"}),
    [](const auto& c) { return std::string(c.param.name); });

struct OnTopCase {
    const char* name;
    std::function<void(PointerRouting& t, Object& buy)> arrange;
    // Compared in full, unlike the messages in the table above.
    const char* error;  // empty: the click reaches the button
};

class ConsoleClickOnTop : public PointerRouting, public ::testing::WithParamInterface<OnTopCase> {};

TEST_P(ConsoleClickOnTop, ReachesTheButtonOnlyWhenAPlayersPointerWould) {
    Object& buy = button("buy").object();
    GetParam().arrange(*this, buy);
    // Without a position of its own, the call aims at the button's centre, here pixel (960, 540).
    // Each case decides what lies at that point.
    const auto refused = ui.engine.events().click(buy);
    if (std::string(GetParam().error).empty()) {
        EXPECT_FALSE(refused) << *refused;
        EXPECT_EQ(clicks, Names{"buy"});
    } else {
        ASSERT_TRUE(refused);
        EXPECT_EQ(*refused, GetParam().error);
        EXPECT_TRUE(clicks.empty()) << "nothing else got the tap either";
    }
}

INSTANTIATE_TEST_SUITE_P(
    UiConsole, ConsoleClickOnTop,
    ::testing::Values(
        OnTopCase{"plain", [](PointerRouting&, Object&) {}, ""},
        OnTopCase{"icon_inside_passes_it_on",
                  [](PointerRouting& r, Object& buy) {
                      // The icon sits on the centre and is hit first; having no handler, it hands
                      // the click up to its parent, the button.
                      r.ui.widget(buy, "icon", {.size = {50, 50}}).AddComponent<Image>();
                  },
                  ""},
        OnTopCase{"only_its_icon_is_a_target",
                  [](PointerRouting& r, Object& buy) {
                      // The button's own picture no longer takes the pointer, but a child's
                      // picture at the centre is enough to make it reachable.
                      buy.GetComponent<Image>()->raycastTarget = false;
                      r.ui.widget(buy, "icon", {.size = {50, 50}}).AddComponent<Image>();
                  },
                  ""},
        OnTopCase{"a_group_that_lets_the_pointer_through",
                  [](PointerRouting& r, Object&) {
                      // Added to the canvas after the button, so it lies above it and would cover
                      // it if its group did not let the pointer through.
                      Object& veil = r.ui.widget(r.canvas.object(), "veil", {.size = {400, 400}});
                      veil.AddComponent<Image>();
                      veil.AddComponent<CanvasGroup>()->blocksRaycasts = false;
                  },
                  ""},
        OnTopCase{"covered_by_a_button", [](PointerRouting& r, Object&) { r.button("cover"); },
                  "/Canvas/buy: covered at its centre by /Canvas/cover"},
        OnTopCase{
            "covered_by_a_picture",
            [](PointerRouting& r, Object&) {
                // The same veil without the group. It has nobody to pass the pointer to, and still
                // it keeps the button from being reached.
                r.ui.widget(r.canvas.object(), "veil", {.size = {400, 400}}).AddComponent<Image>();
            },
            "/Canvas/buy: covered at its centre by /Canvas/veil, which has no pointer "
            "handler"},
        OnTopCase{"covered_by_a_picture_inside_another_button",
                  [](PointerRouting& r, Object&) {
                      // The button itself is only 10 pixels wide, but its face reaches 150 pixels
                      // from the centre. The message names both: the picture that was hit and the
                      // button that would get the click.
                      Object& other = r.button("other", {.size = {10, 10}}).object();
                      r.ui.widget(other, "face", {.size = {300, 300}}).AddComponent<Image>();
                  },
                  "/Canvas/buy: covered at its centre by /Canvas/other/face, which passes it "
                  "to /Canvas/other"},
        OnTopCase{
            "not_a_target",
            [](PointerRouting&, Object& buy) { buy.GetComponent<Image>()->raycastTarget = false; },
            "/Canvas/buy: not a hit-test target: no graphic at its centre takes the "
            "pointer (raycastTarget)"},
        OnTopCase{"its_picture_off_its_centre",
                  [](PointerRouting& r, Object& buy) {
                      buy.GetComponent<Image>()->raycastTarget = false;
                      // Spans x 1020 to 1060 and y 440 to 480, so it misses the centre at (960,
                      // 540). A pointer could still press the button at that corner, but the
                      // console's click tries the centre alone.
                      r.ui.widget(buy, "corner", {.pos = {80, 80}, .size = {40, 40}})
                          .AddComponent<Image>();
                  },
                  "/Canvas/buy: not a hit-test target: no graphic at its centre takes the "
                  "pointer (raycastTarget)"}),
    [](const auto& c) { return std::string(c.param.name); });

// What covers a widget covers it at once, within the frame, however the cover comes; and
// what uncovers it, too. The world's sprites never count.
struct CoverCaseNow {
    const char* name;
    // The second must undo the first, because the test expects the widget to be free again after
    // it.
    std::function<void(PointerRouting&)> cover, uncover;
};

class CoveredAtOnce : public PointerRouting, public ::testing::WithParamInterface<CoverCaseNow> {};

TEST_P(CoveredAtOnce, BeforeTheNextFrame) {
    // Everything the cases switch on later is set up here in a form that does not cover the stick:
    // a canvas sorted below, a closed one above, a widget without a graphic and a sprite of the
    // world.
    Object& held = stick({.size = {200, 200}}).object();
    ui.widget(ui.canvas("Below", -9), "under", {.size = {400, 400}}).AddComponent<Image>();
    Canvas& closed = ui.canvas("Closed", 7);
    ui.widget(closed, "veil", {.size = {400, 400}}).AddComponent<Image>();
    closed.object().SetActive(false);
    ui.widget(canvas, "empty", {.size = {400, 400}});
    ui.scene().CreateObject("world sprite").AddComponent<SpriteRenderer>();
    // The only frame of this test. The changes that follow come with no frame between them and the
    // question, so an answer kept from the last frame would be out of date and fail the case.
    ui.frames(1);
    EventSystem& events = ui.engine.events();
    EXPECT_EQ(events.covered(held), std::nullopt);
    GetParam().cover(*this);
    const auto covered = events.covered(held);
    // Fatal, because the next line dereferences the answer.
    ASSERT_TRUE(covered.has_value());
    EXPECT_NE(covered->find("covered at its centre by"), std::string::npos) << *covered;
    GetParam().uncover(*this);
    EXPECT_EQ(events.covered(held), std::nullopt);
}

// Finds the canvas by name and dereferences without a check, so the name must be one that the test
// has created.
Canvas& canvas_of(PointerRouting& r, const char* name) {
    return *r.ui.scene().Find(name)->GetComponent<Canvas>();
}

INSTANTIATE_TEST_SUITE_P(
    UiCover, CoveredAtOnce,
    ::testing::Values(
        CoverCaseNow{"a_new_screen_on_top",
                     [](PointerRouting& r) {
                         // The canvas and its picture do not exist until now; order 5 puts them
                         // above the stick's canvas.
                         r.ui.widget(r.ui.canvas("Screen", 5), "veil", {.size = {400, 400}})
                             .AddComponent<Image>();
                     },
                     [](PointerRouting& r) { r.ui.scene().Find("Screen")->SetActive(false); }},
        CoverCaseNow{"a_screen_switched_on",
                     [](PointerRouting& r) { r.ui.scene().Find("Closed")->SetActive(true); },
                     [](PointerRouting& r) { r.ui.scene().Find("Closed")->SetActive(false); }},
        CoverCaseNow{"a_screen_below_raised",
                     [](PointerRouting& r) { canvas_of(r, "Below").sortingOrder = 9; },
                     [](PointerRouting& r) { canvas_of(r, "Below").sortingOrder = -9; }},
        CoverCaseNow{
            "a_picture_given_to_an_empty_widget",
            [](PointerRouting& r) { r.ui.scene().Find("Canvas/empty")->AddComponent<Image>(); },
            [](PointerRouting& r) {
                // The picture stays in place and merely stops taking the pointer, which is enough
                // to uncover the stick. It covered it at all because the empty widget was created
                // later on the same canvas.
                r.ui.scene().Find("Canvas/empty")->GetComponent<Image>()->raycastTarget = false;
            }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PointerRouting, ConsoleClickNeedsAButton) {
    // It gets a picture, so the pointer could hit it and the refusal is about the missing Button
    // alone.
    Object& plain = ui.widget(canvas.object(), "plain");
    plain.AddComponent<Image>();
    EXPECT_EQ(ui.engine.events().click(plain), "/Canvas/plain: has no Button");
}

TEST_F(PointerRouting, ConsolePointerEventsDriveTheNamedWidget) {
    PointerProbe& probe = stick({.size = {400, 200}});
    EventSystem& events = ui.engine.events();
    // Returns a reason when refused. The refused Drag must not reach the widget either: the list
    // below begins with "down".
    EXPECT_TRUE(events.pointer(probe.object(), Phase::Drag, 0.5f));  // nothing is down yet
    EXPECT_FALSE(events.pointer(probe.object(), Phase::Down, 0.25f));
    // The number is the place across the widget; the height stays in the middle, as the 0.5 in the
    // first position shows. The Up falls on the same widget, so a click follows it.
    EXPECT_FALSE(events.pointer(probe.object(), Phase::Drag, 0.9f));
    EXPECT_FALSE(events.pointer(probe.object(), Phase::Up, 0.9f));
    EXPECT_EQ(probe.seen, (Names{"down", "drag", "up", "click"}));
    EXPECT_EQ(probe.positions[0], (Vec2{0.25f, 0.5f}));
    // Compared with a margin, since 0.9 has no exact binary form and the fraction may be rounded
    // on its way to a screen position and back; 0.25 is exact.
    EXPECT_NEAR(probe.positions[1].x, 0.9f, 1e-5f);
}

}  // namespace
}  // namespace eng::test
