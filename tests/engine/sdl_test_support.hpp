#pragma once
// One software renderer and the test pictures, shared by the off-screen drawing tests, and
// an OpenGL one where there is GL without a display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/scene/assets.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "support/test_engine.hpp"

namespace eng {

inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace eng

namespace eng::test {

inline constexpr ScreenSize offscreen_size{200, 200};

inline SdlOffscreenRenderer& offscreen() {
    static SdlOffscreenRenderer renderer;
    return renderer;
}

inline const Assets& test_assets() {
    static const Assets assets = [] {
        Assets a;
        a.scan(test_data_root(), test_data_root() / "assets");
        return a;
    }();
    return assets;
}

inline DrawCommand command(DrawSprite s) {
    return {DrawCommand::Kind::Sprite, std::move(s), {}};
}
inline DrawCommand command(DrawText t) {
    return {DrawCommand::Kind::Text, {}, std::move(t)};
}

/// An OpenGL off-screen renderer: the window's drawing path, with an atlas of `atlas`'s
/// shape; null where there is no OpenGL without a display.
inline std::unique_ptr<SdlOffscreenRenderer> open_gl(sdl::AtlasShape atlas = {}) {
    try {
        return std::make_unique<SdlOffscreenRenderer>(offscreen_size, atlas);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

/// The OpenGL renderer with the window's atlas, shared like `offscreen()`; null without GL.
inline SdlOffscreenRenderer* gl_offscreen() {
    static const std::unique_ptr<SdlOffscreenRenderer> renderer = open_gl();
    return renderer.get();
}

/// Draws `commands` on black with `renderer` and returns it holding the frame.
inline SdlOffscreenRenderer& draw_with(SdlOffscreenRenderer& renderer,
                                       std::vector<DrawCommand> commands,
                                       const Assets& assets = test_assets()) {
    renderer.draw(DrawList{{0, 0, 0, 1}, std::move(commands)}, offscreen_size, assets);
    return renderer;
}

/// Draws `commands` on black and returns the software renderer holding the frame.
inline SdlOffscreenRenderer& draw(std::vector<DrawCommand> commands) {
    return draw_with(offscreen(), std::move(commands));
}

inline bool near(Rgba8 a, Rgba8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline constexpr Rgba8 black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255},
    green{0, 255, 0, 255}, blue{0, 0, 255, 255};

}  // namespace eng::test
