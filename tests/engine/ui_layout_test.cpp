// The anchor model and canvas scaling: where widgets land on screens from 4:3 to 21:9.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/widget_layout.hpp"
#include "ui_test_scene.hpp"

namespace eng::test {
namespace {

void expect_rect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

// Four widgets that stress different parts of the model, on a 1920 × 1080 reference.
const Place top_right_badge = {.anchorMin = {1, 1},
                               .anchorMax = {1, 1},
                               .pivot = {1, 1},
                               .pos = {-20, -20},
                               .size = {200, 100}};
const Place bottom_bar = {.anchorMin = {0, 0},
                          .anchorMax = {1, 0},
                          .pivot = {0.5f, 0},
                          .pos = {0, 10},
                          .size = {-40, 80}};
const Place centred_panel = {.pos = {100, 50}, .size = {300, 200}};
const Place inset_backdrop = {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-100, -60}};

struct AnchorCase {
    const char* name;
    ScreenSize screen;
    float match;
    Place place;
    Rect expected;  ///< screen pixels, top-left corner
};

class UiAnchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(UiAnchors, PlaceTheWidgetOnScreen) {
    const AnchorCase& c = GetParam();
    UiScene ui;
    ui.screen(c.screen.width, c.screen.height);
    Canvas& canvas = ui.canvas("Canvas");
    canvas.matchWidthOrHeight = c.match;
    Object& w = ui.widget(canvas, "w", c.place);
    w.AddComponent<Image>();

    const auto frame = widget_frame(w);
    ASSERT_TRUE(frame);
    expect_rect(frame->screen_rect(), c.expected);
    // Drawing lays out whole trees in its own walk; it must land on the same pixels.
    const DrawList list = ui.draw();
    ASSERT_EQ(list.commands.size(), 1u);
    expect_rect(list.commands[0].sprite.dst, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    UiScreens, UiAnchors,
    ::testing::Values(
        // 4:3: matching the height keeps 1080 units high, the canvas is 1440 wide.
        AnchorCase{
            "r4x3_corner", {1024, 768}, 1, top_right_badge, {867.56f, 14.22f, 142.22f, 71.11f}},
        AnchorCase{"r4x3_bar", {1024, 768}, 1, bottom_bar, {14.22f, 704, 995.56f, 56.89f}},
        AnchorCase{
            "r4x3_centre", {1024, 768}, 1, centred_panel, {476.44f, 277.33f, 213.33f, 142.22f}},
        AnchorCase{
            "r4x3_inset", {1024, 768}, 1, inset_backdrop, {35.56f, 21.33f, 952.89f, 725.33f}},
        // 16:9 at a smaller size: the reference layout, scaled down.
        AnchorCase{
            "r16x9_corner", {1280, 720}, 1, top_right_badge, {1133.33f, 13.33f, 133.33f, 66.67f}},
        AnchorCase{"r16x9_bar", {1280, 720}, 1, bottom_bar, {13.33f, 660, 1253.33f, 53.33f}},
        AnchorCase{"r16x9_centre", {1280, 720}, 1, centred_panel, {606.67f, 260, 200, 133.33f}},
        AnchorCase{"r16x9_inset", {1280, 720}, 1, inset_backdrop, {33.33f, 20, 1213.33f, 680}},
        // 21:9: 2560 units wide; corners follow the edges, the centre stays centred.
        AnchorCase{"r21x9_corner", {2560, 1080}, 1, top_right_badge, {2340, 20, 200, 100}},
        AnchorCase{"r21x9_bar", {2560, 1080}, 1, bottom_bar, {20, 990, 2520, 80}},
        AnchorCase{"r21x9_centre", {2560, 1080}, 1, centred_panel, {1230, 390, 300, 200}},
        AnchorCase{"r21x9_inset", {2560, 1080}, 1, inset_backdrop, {50, 30, 2460, 1020}},
        // Matching the width instead: 1920 units wide, the canvas gets shorter.
        AnchorCase{"r21x9_width_corner",
                   {2560, 1080},
                   0,
                   top_right_badge,
                   {2266.67f, 26.67f, 266.67f, 133.33f}},
        AnchorCase{
            "r21x9_width_bar", {2560, 1080}, 0, bottom_bar, {26.67f, 960, 2506.67f, 106.67f}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(UiLayout, ChildFollowsItsParentAndScalesAboutThePivot) {
    UiScene ui;  // 1920 × 1080: one canvas unit per pixel
    Canvas& canvas = ui.canvas("Canvas");
    Object& panel = ui.widget(canvas, "panel", {.size = {400, 200}});
    panel.localScale = {0.5f, 0.5f, 1};
    Object& corner =
        ui.widget(panel, "corner",
                  {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {100, 50}});
    // The panel spans 760..1160 × 440..640 units, halved about its centre (960, 540).
    expect_rect(widget_frame(panel)->screen_rect(), {860, 490, 200, 100});
    expect_rect(widget_frame(corner)->screen_rect(), {860, 490, 50, 25});
}

TEST(UiLayout, NegativeScaleMirrorsAboutThePivot) {
    UiScene ui;
    Canvas& canvas = ui.canvas("Canvas");
    Object& arrow = ui.widget(canvas, "arrow", {.pivot = {0, 0.5f}, .size = {200, 100}});
    arrow.localScale = {-1, 1, 1};
    arrow.AddComponent<Image>();
    const DrawList list = ui.draw();
    ASSERT_EQ(list.commands.size(), 1u);
    expect_rect(list.commands[0].sprite.dst, {760, 490, 200, 100});  // left of the pivot at 960
    EXPECT_TRUE(list.commands[0].sprite.flip_x);
    EXPECT_FALSE(list.commands[0].sprite.flip_y);
}

TEST(UiLayout, LocalPointsAreMeasuredFromThePivot) {
    UiScene ui;
    ui.screen(960, 540);  // half the reference: half a pixel per unit
    Canvas& canvas = ui.canvas("Canvas");
    // A stick background whose pivot is its right edge, as the on-screen stick has it.
    Object& stick = ui.widget(canvas, "stick", {.pivot = {1, 0.5f}, .size = {300, 100}});
    const auto& rt = *stick.GetComponent<RectTransform>();
    expect_rect(rt.rect(), {-300, -50, 300, 100});
    // The pivot sits at the canvas centre: screen (480, 270).
    const auto left_edge = rt.screen_to_local({480 - 150, 270});
    ASSERT_TRUE(left_edge);
    EXPECT_NEAR(left_edge->x, -300, 0.01f);
    EXPECT_NEAR(left_edge->y, 0, 0.01f);
    const auto above = rt.screen_to_local({480, 270 - 10});
    EXPECT_NEAR(above->y, 20, 0.01f);  // y up, in canvas units
}

TEST(UiLayout, WidgetsOffACanvasHaveNoFrame) {
    UiScene ui;
    Object& loose = ui.scene().CreateObject("loose");
    auto* rt = loose.AddComponent<RectTransform>();
    EXPECT_FALSE(rt->frame());
    EXPECT_FALSE(rt->screen_to_local({0, 0}));
    EXPECT_EQ(rt->rect(), Rect{});
}

TEST(UiLayout, CanvasSizeFollowsTheScreenInCanvasUnits) {
    UiScene ui;
    Canvas& canvas = ui.canvas("Canvas");
    ui.screen(2560, 1080);
    EXPECT_EQ(canvas.size(), (Vec2{2560, 1080}));
    canvas.matchWidthOrHeight = 0.5f;  // half-way in log space between 4/3 and 1
    EXPECT_NEAR(canvas.scale_factor(ui.screen()), std::sqrt(4.0f / 3.0f), 1e-5f);
}

}  // namespace
}  // namespace eng::test
