#pragma once
// One software renderer and the test pictures, shared by the off-screen drawing tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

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

/// Draws `commands` on black and returns the renderer holding the frame.
inline SdlOffscreenRenderer& draw(std::vector<DrawCommand> commands) {
    offscreen().draw(DrawList{{0, 0, 0, 1}, std::move(commands)}, offscreen_size, test_assets());
    return offscreen();
}

inline bool near(Rgba8 a, Rgba8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline constexpr Rgba8 black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255},
    green{0, 255, 0, 255}, blue{0, 0, 255, 255};

}  // namespace eng::test
