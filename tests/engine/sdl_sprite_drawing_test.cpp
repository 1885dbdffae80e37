// Sprites drawn off-screen, checked at known pixels: colour, tint, alpha, flips, rotation,
// the three fill methods, pictures of one colour, and pictures that are missing; by the
// software renderer, and by OpenGL, which draws from atlas pages.
#include <gtest/gtest.h>

#include "common/temp_dir.hpp"
#include "sdl_test_support.hpp"

namespace eng::test {
namespace {

// Draws sprites one frame at a time and compares chosen pixels with expected colours. Small
// builders compose the sprites of one table, which runs through the software renderer for a first
// and a steady frame, and through OpenGL where there is one. The remaining tests check drawing
// order, count picture loads and sprite bakes from the renderer's statistics, and write a frame to
// a file. Those counters run on from test to test, so they are compared as differences.
struct Probe {
    int x, y;
    Rgba8 expected;
};

// One sprite, drawn alone, with the pixels that tell a right drawing from a wrong one; probes just
// outside the shape catch spilling.
struct SpriteCase {
    const char* name;
    DrawSprite sprite;
    std::vector<Probe> probes;
};

void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

// Every case draws into the square (50, 50)-(150, 150) of a 200 x 200 black frame. The
// quadrants picture is red top left, green top right, blue bottom left, white bottom right.
constexpr Rect square{50, 50, 100, 100};
// The first four are the centre lines of the quadrants, 25 pixels in from the square's edges. The
// middle, 100, is where quadrants meet, so their colours are probed away from it.
constexpr int left = 75, right = 125, top = 75, bottom = 125, mid = 100;

DrawSprite solid(Color c = {1, 1, 1, 1}) {
    return {"", square, c};
}
DrawSprite picture(const char* name) {
    return {name, square, {1, 1, 1, 1}};
}
// Takes the sprite by value and returns the changed copy, as do the two builders below, so calls
// can be nested in the table.
DrawSprite flipped(DrawSprite s, bool x, bool y) {
    s.flip_x = x, s.flip_y = y;
    return s;
}
DrawSprite rotated(DrawSprite s, float degrees) {
    s.rotation = degrees;
    return s;
}
// The origin is a number whose meaning depends on the method. Horizontal takes 0 for left and 1
// for right, Vertical 0 for bottom and 1 for top, and the radial cases use 0 for bottom, 1 for
// right and 2 for top.
DrawSprite filled(DrawSprite s, FillMethod m, FillOrigin origin, float amount,
                  bool clockwise = true) {
    s.fill = m, s.fill_origin = origin, s.fill_amount = amount, s.fill_clockwise = clockwise;
    return s;
}

// Colours go in reading order: top left, top right, bottom left, bottom right.
std::vector<Probe> quadrants(Rgba8 tl, Rgba8 tr, Rgba8 bl, Rgba8 br) {
    return {{left, top, tl}, {right, top, tr}, {left, bottom, bl}, {right, bottom, br}};
}

// Expected colours are worked out over black: a tint of 0.5 gives 0.5 x 255 = 127.5, so 128, and
// the veil's 128 faded by half gives 64. Clockwise from the bottom a radial fill covers the left
// side first; three quarters from the right leave the top right empty. Flips come before the fill,
// rotation after it. The veil turned by 45 degrees reaches about 71 pixels from the centre along
// each axis, so (100, 55) is inside, while (55, 55), at 45 + 45 = 90, is outside.
const SpriteCase sprite_cases[] = {
    {"solid rectangle",
     solid({0, 1, 0, 1}),
     {{mid, mid, green}, {40, mid, black}, {160, mid, black}, {mid, 40, black}}},
    {"SVG picture", picture("test/red"), {{mid, mid, red}, {mid, 45, black}}},
    {"PNG picture", picture("test/quadrants_png"), quadrants(red, green, blue, white)},
    {"tint multiplies", {"test/red", square, {0.5f, 1, 1, 1}}, {{mid, mid, {128, 0, 0, 255}}}},
    {"alpha blends", solid({1, 1, 1, 0.5f}), {{mid, mid, {128, 128, 128, 255}}}},
    {"zero alpha draws nothing", solid({1, 1, 1, 0}), {{mid, mid, black}}},
    {"missing picture draws nothing", picture("test/no_such_picture"), {{mid, mid, black}}},
    {"quadrants", picture("test/quadrants"), quadrants(red, green, blue, white)},
    {"a picture stretched off its shape fills its rectangle to the edges",
     {"test/quadrants", {50, 80, 100, 40}, {1, 1, 1, 1}},
     {{52, 82, red},
      {147, 82, green},
      {52, 117, blue},
      {147, 117, white},
      {mid, 77, black},
      {mid, 122, black},
      {153, mid, black}}},
    // Rounding the drawn rectangle may make it a pixel taller than the picture's shape.
    {"a picture a pixel taller than its shape fills its last row",
     {"test/red", {50, 50, 100, 101}, {1, 1, 1, 1}},
     {{mid, 150, red}, {52, 150, red}, {mid, 151, black}}},
    {"flip x", flipped(picture("test/quadrants"), true, false), quadrants(green, red, white, blue)},
    {"flip y", flipped(picture("test/quadrants"), false, true), quadrants(blue, white, red, green)},
    {"rotation is clockwise", rotated(picture("test/quadrants"), 90),
     quadrants(blue, red, white, green)},
    {"rotated bar",
     rotated({"", {50, 95, 100, 10}, {1, 1, 1, 1}}, 90),
     {{mid, 60, white}, {mid, 140, white}, {60, mid, black}, {140, mid, black}}},
    {"horizontal fill from the left",
     filled(solid(), FillMethod::Horizontal, 0, 0.5f),
     {{left, mid, white}, {right, mid, black}}},
    {"horizontal fill from the right",
     filled(solid(), FillMethod::Horizontal, 1, 0.5f),
     {{left, mid, black}, {right, mid, white}}},
    {"vertical fill from the bottom",
     filled(solid(), FillMethod::Vertical, 0, 0.5f),
     {{mid, top, black}, {mid, bottom, white}}},
    {"vertical fill from the top",
     filled(solid(), FillMethod::Vertical, 1, 0.5f),
     {{mid, top, white}, {mid, bottom, black}}},
    {"fill cuts the picture, not only the rectangle",
     filled(picture("test/quadrants"), FillMethod::Horizontal, 1, 0.5f),
     quadrants(black, green, black, white)},
    {"fill of a flipped picture shows what the flip put there",
     filled(flipped(picture("test/quadrants"), true, false), FillMethod::Horizontal, 0, 0.5f),
     quadrants(green, black, white, black)},
    {"fill turns with the rotation",
     rotated(filled(solid(), FillMethod::Horizontal, 0, 0.5f), 90),
     {{mid, top, white}, {mid, bottom, black}}},
    {"radial half from the bottom, clockwise",
     filled(solid(), FillMethod::Radial360, 0, 0.5f),
     {{left, mid, white}, {right, mid, black}}},
    {"radial half from the bottom, counter-clockwise",
     filled(solid(), FillMethod::Radial360, 0, 0.5f, false),
     {{left, mid, black}, {right, mid, white}}},
    {"radial quarter from the top, clockwise", filled(solid(), FillMethod::Radial360, 2, 0.25f),
     quadrants(black, white, black, black)},
    {"radial three quarters from the right, clockwise",
     filled(solid(), FillMethod::Radial360, 1, 0.75f), quadrants(white, black, white, white)},
    {"radial fill keeps the picture's colours and tint",
     filled({"test/quadrants", square, {1, 1, 1, 0.5f}}, FillMethod::Radial360, 0, 0.5f),
     quadrants({128, 0, 0, 255}, black, {0, 0, 128, 255}, black)},
    {"radial fill of a flipped picture",
     filled(flipped(picture("test/quadrants"), true, false), FillMethod::Radial360, 0, 0.5f),
     quadrants(green, black, white, black)},
    // A picture of one translucent colour, stretched off its own shape: a dimmer.
    {"one-colour picture blends over what is beneath",
     picture("test/veil"),
     {{mid, mid, {128, 128, 128, 255}}, {mid, 45, black}, {155, mid, black}}},
    {"one-colour picture takes the tint and fade",
     {"test/veil", square, {1, 0, 1, 0.5f}},
     {{mid, mid, {64, 0, 64, 255}}}},
    {"one-colour picture is cut by its fill",
     filled(picture("test/veil"), FillMethod::Horizontal, 1, 0.5f),
     {{left, mid, black}, {right, mid, {128, 128, 128, 255}}}},
    {"one-colour picture turns",
     rotated(picture("test/veil"), 45),
     {{mid, mid, {128, 128, 128, 255}}, {55, 55, black}, {mid, 55, {128, 128, 128, 255}}}},
    {"empty fill draws nothing",
     filled(solid(), FillMethod::Radial360, 0, 0),
     {{left, mid, black}, {right, mid, black}}},
};

// The slack of 3 takes up rounding in tints and blends. A failed probe does not stop the rest, and
// the message gives its position, since one case has several.
template <class Frame>
void expect_probes(const Frame& frame, const std::vector<Probe>& probes) {
    for (const Probe& p : probes)
        EXPECT_PRED3(near, frame.pixel(p.x, p.y), p.expected, 3) << "at " << p.x << ", " << p.y;
}

class SpriteDrawing : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteDrawing, ShowsTheExpectedPixels) {
    expect_probes(draw({command(GetParam().sprite)}), GetParam().probes);
}

// The software renderer bakes a sprite whose look holds: in the second frame, drawn from the
// baked texture in the third.
TEST_P(SpriteDrawing, ShowsTheSamePixelsOnceSteady) {
    const SpriteCase& c = GetParam();
    // The same sprite goes into consecutive frames because a bake needs the look to hold; these
    // two frames are not probed, only the third.
    for (int i = 0; i < 2; ++i) draw({command(c.sprite)});
    expect_probes(draw({command(c.sprite)}), c.probes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteDrawing, ::testing::ValuesIn(sprite_cases));

class SpriteDrawingOnGl : public ::testing::TestWithParam<SpriteCase> {};

// The first frame rasterises at a size step, the third exactly: both from the atlas.
TEST_P(SpriteDrawingOnGl, ShowsTheExpectedPixelsFromTheAtlas) {
    // Null where no OpenGL renderer can be had; the case is then skipped, not failed.
    SdlOffscreenRenderer* gl = gl_offscreen();
    if (!gl) GTEST_SKIP() << "no OpenGL renderer";
    const SpriteCase& c = GetParam();
    expect_probes(draw_with(*gl, {command(c.sprite)}), c.probes);
    // Drawn only to let the size rest for another frame; without it the last check would look at
    // the second frame, not the third.
    draw_with(*gl, {command(c.sprite)});
    expect_probes(draw_with(*gl, {command(c.sprite)}), c.probes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteDrawingOnGl, ::testing::ValuesIn(sprite_cases));

TEST(SpriteDrawingOrder, LaterCommandsCoverEarlierOnes) {
    // The blue rectangle covers columns 50 to 100 of the red square, so the probe at 75 sees the
    // later command and the one at 125 the earlier.
    SdlOffscreenRenderer& frame = draw(
        {command(solid({1, 0, 0, 1})), command(DrawSprite{"", {50, 50, 50, 100}, {0, 0, 1, 1}})});
    EXPECT_PRED3(near, frame.pixel(left, mid), blue, 3);
    EXPECT_PRED3(near, frame.pixel(right, mid), red, 3);
}

TEST(SpritePictureCache, AGrowingPictureIsRasterisedADozenTimesPerDoubling) {
    const int64_t before = offscreen().stats().picture_loads;
    // Sixty-five sizes, one pixel apart. A raster for each would make 65 loads; the bounds of 12
    // to 14 hold only if neighbouring sizes share one.
    for (int size = 64; size <= 128; ++size)
        draw({command(DrawSprite{"test/red", {0, 0, float(size), float(size)}, {1, 1, 1, 1}})});
    const int64_t loads = offscreen().stats().picture_loads - before;
    EXPECT_GE(loads, 12);
    EXPECT_LE(loads, 14);
}

TEST(SpritePictureCache, AStillPictureIsRasterisedOnceMoreAtItsExactSizeThenNever) {
    // One picture twice at the same size, the second time mirrored, and a PNG: the bound below
    // allows two loads for each of the first two and one for the last, 2 + 2 + 1 = 5.
    const std::vector<DrawCommand> frame = {
        command(DrawSprite{"test/quadrants", {10, 10, 70, 70}, {1, 1, 1, 1}}),
        command(DrawSprite{"test/quadrants", {100, 10, 70, 70}, {1, 1, 1, 1}, true}),
        command(picture("test/quadrants_png"))};
    const int64_t first = offscreen().stats().picture_loads;
    draw(frame);
    draw(frame);
    // Two frames bring the rasters to their exact sizes; from here on the count must not move at
    // all.
    const int64_t settled = offscreen().stats().picture_loads;
    EXPECT_LE(settled - first, 5);  // each SVG at a size step, then exactly; the PNG once
    for (int i = 0; i < 3; ++i) draw(frame);
    EXPECT_EQ(offscreen().stats().picture_loads, settled);
}

// The sprite is a function of the frame number, so a case can hold its look by ignoring the number
// or change it by using it.
struct BakeCase {
    const char* name;
    DrawSprite (*frame)(int i);  ///< the sprite of frame i
    int64_t bakes;               ///< over six frames
};

void PrintTo(const BakeCase& c, std::ostream* os) {
    *os << c.name;
}

const BakeCase bake_cases[] = {
    {"a steady faded picture is baked once",
     [](int) {
         return DrawSprite{"test/quadrants", square, {1, 1, 1, 0.5f}};
     },
     1},
    {"a steady turned solid is baked once", [](int) { return rotated(solid(), 30); }, 1},
    {"a fading picture is never baked",
     [](int i) {
         // Alpha falls from 0.9 to 0.4 over the six frames, a new value in each, so no look lasts
         // long enough to be baked.
         return DrawSprite{"test/quadrants", square, {1, 1, 1, 0.9f - 0.1f * i}};
     },
     0},
    {"a spinning picture is never baked",
     [](int i) { return rotated(picture("test/quadrants"), 10.f * i); }, 0},
    {"a plain picture needs no baking", [](int) { return picture("test/quadrants"); }, 0},
    {"moving keeps the bake",
     [](int i) {
         // Turned, so it is worth baking; only its position changes, a whole pixel a frame, while
         // angle, size and colour hold.
         DrawSprite s = rotated(solid({0, 1, 0, 1}), 45);
         s.dst.x += static_cast<float>(i);
         return s;
     },
     1},
};

class SpriteBaking : public ::testing::TestWithParam<BakeCase> {};

TEST_P(SpriteBaking, BakesOnlyWhatHolds) {
    const BakeCase& c = GetParam();
    const int64_t before = offscreen().stats().sprite_bakes;
    // Six frames, the number the expected counts in the table are given for.
    for (int i = 0; i < 6; ++i) draw({command(c.frame(i))});
    EXPECT_EQ(offscreen().stats().sprite_bakes - before, c.bakes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteBaking, ::testing::ValuesIn(bake_cases));

TEST(SpriteScreenshot, WritesTheFrameAsPng) {
    draw({command(solid())});
    const test_support::TempDir dir("scrapheart-sdl");
    const auto file = dir / "shot.png";
    std::string error;
    // Stops the test on failure, because file_size throws when the file does not exist. The size
    // check after it asks only that something was written, not what the picture shows.
    ASSERT_TRUE(offscreen().write_png(file, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace
}  // namespace eng::test
