// Rasters made on the workers, as the window draws them: a frame never waits for a
// picture, shows another size's raster meanwhile, and a still picture is rasterised once;
// pictures named ahead are made before they are shown; a moving size is rasterised anew
// only once it rests.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/sdl/painter.hpp"
#include "engine/sdl/picture_cache.hpp"
#include "sdl_test_support.hpp"

namespace eng::test {
namespace {

constexpr Rgba8 black{0, 0, 0, 255}, red{255, 0, 0, 255};

/// A software renderer on a surface of its own, with the window's painter.
class WindowPainter {
public:
    WindowPainter()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, offscreen_size.width, offscreen_size.height,
                                                  32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          painter_(renderer_.get(), stats_) {}

    void draw(std::vector<DrawCommand> commands, sdl::Rasters rasters = sdl::Rasters::Ready,
              std::vector<DrawSprite> upcoming = {}) {
        painter_.draw(DrawList{{0, 0, 0, 1}, std::move(commands), std::move(upcoming)},
                      test_assets(), rasters);
        SDL_RenderFlush(renderer_.get());
    }
    Rgba8 pixel(int x, int y) const {
        const Uint32 p = *reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4);
        return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
    }
    int64_t loads() const { return stats_.picture_loads; }

private:
    sdl::Surface surface_;
    sdl::Renderer renderer_;
    RenderStats stats_;
    sdl::Painter painter_;
};

DrawSprite red_square(float x, float y, float side) {
    return {"test/red", {x, y, side, side}, {1, 1, 1, 1}};
}

TEST(PictureRasters, AFirstFrameDrawsWithoutThePictureRatherThanWaitForIt) {
    WindowPainter window;
    window.draw({command(red_square(50, 50, 100))});
    EXPECT_PRED3(near, window.pixel(100, 100), black, 3);
    window.draw({command(red_square(50, 50, 100))}, sdl::Rasters::Complete);
    EXPECT_PRED3(near, window.pixel(100, 100), red, 3);
}

TEST(PictureRasters, AResizedPictureIsDrawnFromItsLastRasterUntilTheNewOneIsReady) {
    WindowPainter window;
    window.draw({command(red_square(50, 50, 100))}, sdl::Rasters::Complete);
    const int64_t before = window.loads();
    window.draw({command(red_square(20, 20, 160))});
    EXPECT_GT(window.loads(), before) << "the new size is asked for";
    EXPECT_PRED3(near, window.pixel(25, 25), red, 3) << "and the old raster stands in";
    EXPECT_PRED3(near, window.pixel(175, 175), red, 3);
}

TEST(PictureRasters, AStillPictureIsRasterisedOnce) {
    WindowPainter window;
    for (int i = 0; i < 5; ++i) window.draw({command(red_square(50, 50, 100))});
    window.draw({command(red_square(50, 50, 100))}, sdl::Rasters::Complete);
    EXPECT_EQ(window.loads(), 1);
    EXPECT_PRED3(near, window.pixel(100, 100), red, 3);
}

TEST(PictureRasters, APictureNamedAheadIsReadyWhenShown) {
    WindowPainter window;
    window.draw({}, sdl::Rasters::Ready, {red_square(50, 50, 100)});
    EXPECT_EQ(window.loads(), 1);
    EXPECT_PRED3(near, window.pixel(100, 100), black, 3) << "named ahead, not drawn";
    window.draw({command(red_square(50, 50, 100))}, sdl::Rasters::Complete);
    EXPECT_EQ(window.loads(), 1) << "shown from the raster made ahead";
    EXPECT_PRED3(near, window.pixel(100, 100), red, 3);
}

// A picture whose size keeps moving is drawn scaled from a raster of a nearby size, and
// rasterised exactly once its size rests: after twelve frames while others move, after two
// when the whole frame holds (a frame drawn again). Every frame here waits for its rasters.
struct MovingCase {
    const char* name;
    int frames;
    std::vector<DrawCommand> (*frame)(int i);
    int64_t loads;  ///< over all the frames
};

void PrintTo(const MovingCase& c, std::ostream* os) {
    *os << c.name;
}

/// Besides the picture under test, one that moves a pixel each frame, as play moves them.
DrawCommand mover(int i) {
    return command(
        DrawSprite{"test/quadrants", {static_cast<float>(i), 185, 10, 10}, {1, 1, 1, 1}});
}

/// A squash about 100 x 100 that holds each size for two frames, as a slow tween does.
Rect squashed(int i) {
    constexpr int swing[] = {0, 1, 2, 1, 0, -1, -2, -1};
    const auto d = static_cast<float>(swing[(i / 2) % 8]);
    return {50 - d, 40 + d, 100 + 2 * d, 100 - 2 * d};  // at most a size step from 100
}

const MovingCase moving_cases[] = {
    {"a squash is drawn from its first raster, however long it lasts", 48,
     [](int i) {
         return std::vector{command(DrawSprite{"test/red", squashed(i), {1, 1, 1, 1}}), mover(i)};
     },
     2},
    {"a size held for twelve frames while others move is rasterised exactly", 20,
     [](int i) {
         const float side = i == 0 ? 100 : 104;
         return std::vector{command(DrawSprite{"test/red", {20, 20, side, side}, {1, 1, 1, 1}}),
                            mover(i)};
     },
     3},
    {"a size held for eleven frames while others move is not", 12,
     [](int i) {
         const float side = i == 0 ? 100 : 104;
         return std::vector{command(DrawSprite{"test/red", {20, 20, side, side}, {1, 1, 1, 1}}),
                            mover(i)};
     },
     2},
    {"a frame drawn again rasterises its new sizes exactly", 3,
     [](int i) { return std::vector{command(red_square(20, 20, i == 0 ? 100 : 104))}; }, 2},
    {"a size far from any raster is drawn from its size step", 2,
     [](int i) {
         return std::vector{command(red_square(20, 20, i == 0 ? 60 : 150)), mover(i)};
     },
     3},
};

class MovingSizes : public ::testing::TestWithParam<MovingCase> {};

TEST_P(MovingSizes, AskForNewRastersOnlyAsTheyRest) {
    const MovingCase& c = GetParam();
    WindowPainter window;
    for (int i = 0; i < c.frames; ++i) window.draw(c.frame(i), sdl::Rasters::Complete);
    EXPECT_EQ(window.loads(), c.loads);
    // Whatever it is drawn from, the picture fills its rectangle and no more.
    const Rect r = c.frame(c.frames - 1)[0].sprite.dst;
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const int x1 = static_cast<int>(r.x + r.w) - 1, y1 = static_cast<int>(r.y + r.h) - 1;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}})
        EXPECT_PRED3(near, window.pixel(x, y), red, 3) << "at " << x << ", " << y;
    for (const auto& [x, y] : {std::pair{x0 - 1, y0}, {x1 + 1, y1}, {x0, y0 - 1}, {x1, y1 + 1}})
        EXPECT_PRED3(near, window.pixel(x, y), black, 3) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Cases, MovingSizes, ::testing::ValuesIn(moving_cases));

// A picture of one colour stays one at any size, so that it is drawn as a filled rectangle
// (a full-screen dimmer would cost a blended copy of every pixel otherwise).
struct ColourCase {
    const char* name;
    int width, height;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

const ColourCase colour_cases[] = {
    {"at its own shape", 300, 150},
    {"stretched over a wide screen", 2320, 1280},
    {"stretched narrow and tall", 77, 300},
};

class OneColourPicture : public ::testing::TestWithParam<ColourCase> {};

TEST_P(OneColourPicture, StaysOneColourAtEverySize) {
    const ColourCase& c = GetParam();
    const sdl::Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    RenderStats stats;
    sdl::PictureCache pictures(renderer.get(), stats, nullptr);
    for (const char* name : {"test/veil", "test/quadrants"}) {
        pictures.begin_frame(false);
        pictures.get(name, test_assets(), c.width, c.height, false, false);
        pictures.finish_pending();
    }
    pictures.begin_frame(false);
    const auto veil = pictures.get("test/veil", test_assets(), c.width, c.height, false, false);
    ASSERT_TRUE(veil.texture && veil.settled);
    EXPECT_EQ(veil.texture->width, c.width);
    EXPECT_TRUE(veil.texture->uniform.has_value());
    const auto quadrants =
        pictures.get("test/quadrants", test_assets(), c.width, c.height, false, false);
    ASSERT_TRUE(quadrants.texture);
    EXPECT_FALSE(quadrants.texture->uniform.has_value()) << "four colours are not one";
}

INSTANTIATE_TEST_SUITE_P(Cases, OneColourPicture, ::testing::ValuesIn(colour_cases));

}  // namespace
}  // namespace eng::test
