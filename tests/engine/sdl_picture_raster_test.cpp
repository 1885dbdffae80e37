// Rasters made on the workers, as the window draws them: a frame never waits for a
// picture, shows another size's raster meanwhile, and a still picture is rasterised once;
// pictures named ahead are made before they are shown.
#include <gtest/gtest.h>

#include "engine/sdl/painter.hpp"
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

}  // namespace
}  // namespace eng::test
