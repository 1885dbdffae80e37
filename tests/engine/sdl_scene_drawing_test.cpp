// Whole scenes drawn off-screen: what the widgets put in the frame reaches the pixels, and
// what is hidden does not.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "sdl_test_support.hpp"
#include "ui_test_scene.hpp"

namespace eng::test {
namespace {

// Builds a small widget scene, draws it through the off-screen renderer and reads pixels back. The
// tests add images and text with image() or directly on the canvas, change them, then call
// frame(), which draws the scene as it stands at that moment.
struct SceneDrawingTest : ::testing::Test {
    SceneDrawingTest() {
        ui.screen(offscreen_size.width, offscreen_size.height);
        canvas.referenceResolution = {200, 200};  // one canvas unit per pixel
    }
    Image& image(const std::string& name, Color color, const Place& place = {}) {
        Image& i = *ui.widget(canvas, name, place).AddComponent<Image>();
        i.color = color;
        return i;
    }
    // Each call draws anew and hands back the same renderer, so pixels of one frame must be read
    // before the next call.
    SdlOffscreenRenderer& frame() {
        offscreen().draw(ui.scene(), offscreen_size);
        return offscreen();
    }

    UiScene ui;
    // Initialised from ui, so it must stay declared after it: members are set up in declaration
    // order, both before the constructor's body runs.
    Canvas& canvas = ui.canvas("Canvas");
};

TEST_F(SceneDrawingTest, AHiddenObjectIsAbsentFromThePixels) {
    image("under", {1, 1, 1, 1}).sprite.name = "test/red";
    // Added after the red image, so it covers it while active; the centre pixel tells which of the
    // two was drawn.
    Image& over = image("over", {0, 1, 0, 1});
    over.object().SetActive(false);
    EXPECT_PRED3(near, frame().pixel(100, 100), red, 3);
    over.object().SetActive(true);
    EXPECT_PRED3(near, frame().pixel(100, 100), green, 3);
}

TEST_F(SceneDrawingTest, AFilledImageAndATextReachThePixels) {
    // Canvas y runs upwards from the centre, so 50 lands on pixel row 100 - 50 = 50. The width of
    // 100 spans columns 50 to 150, and half of it ends at 100, between the two probes at 75 and
    // 125.
    Image& gauge = image("gauge", {1, 1, 1, 1}, {.pos = {0, 50}, .size = {100, 40}});
    gauge.imageType = ImageType::Filled;
    gauge.fillMethod = FillMethod::Horizontal;
    gauge.fillAmount = 0.5f;
    Text& label =
        *ui.widget(canvas, "label", {.pos = {0, -50}, .size = {160, 40}}).AddComponent<Text>();
    label.text = "<color=red>12</color>/50";
    label.fontSize = 24;
    label.alignment = TextAlign::MiddleCenter;

    SdlOffscreenRenderer& shot = frame();
    EXPECT_PRED3(near, shot.pixel(75, 50), white, 3);  // the gauge's filled half
    EXPECT_PRED3(near, shot.pixel(125, 50), black, 3);
    int red_ink = 0, outside = 0;
    for (int y = 0; y < offscreen_size.height; ++y)
        for (int x = 0; x < offscreen_size.width; ++x) {
            const Rgba8 c = shot.pixel(x, y);
            // The label's rectangle in pixels: its centre is (100, 150), less and plus half of 160
            // x 40.
            const bool in_label = x >= 20 && x < 180 && y >= 130 && y < 170;
            if (in_label && c.r > 150 && c.g < 60) ++red_ink;
            // Rows up to 100 are skipped because the gauge is drawn there; the threshold lets
            // near-black pixels pass.
            if (y > 100 && !in_label && c.r + c.g + c.b > 120) ++outside;
        }
    EXPECT_GT(red_ink, 20);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace eng::test
