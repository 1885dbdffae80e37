#pragma once
// Frames drawn without a display: SDL's software renderer on an RGBA surface, through the
// same drawing code as the window. It needs no video subsystem, so `--console --render`
// and the tests take screenshots in CI. Where EGL is at hand, frames may instead be drawn
// by OpenGL on SDL's off-screen video driver, as a GPU window draws them (from atlas pages).

#include <cstdint>
#include <memory>

#include "engine/backend/headless_backend.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/sdl/atlas_shape.hpp"
#include "engine/sdl/render_stats.hpp"

namespace eng {

class Assets;

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class SdlOffscreenRenderer final : public OffscreenRenderer {
public:
    /// The software renderer. Throws std::runtime_error when SDL_ttf cannot start.
    SdlOffscreenRenderer();
    /// OpenGL with an atlas of `atlas`'s shape, first at `size`. Throws std::runtime_error
    /// when there is no OpenGL renderer without a display.
    SdlOffscreenRenderer(ScreenSize size, sdl::AtlasShape atlas);
    ~SdlOffscreenRenderer() override;

    /// Draws the scene's draw list, with the pictures of the scene's engine, once every
    /// picture it shows is rasterised: the same list gives the same pixels.
    void draw(const Scene& scene, ScreenSize size) override;
    void draw(const DrawList& list, ScreenSize size, const Assets& assets);
    bool write_png(const std::filesystem::path& file, std::string& error) override;

    /// A pixel of the last frame; transparent black outside it or before the first frame.
    Rgba8 pixel(int x, int y) const;
    const RenderStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::unique_ptr<OffscreenRenderer> make_offscreen_renderer();

}  // namespace eng
