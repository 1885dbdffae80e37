#include "engine/sdl/offscreen_renderer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/draw_list_builder.hpp"
#include "engine/sdl/painter.hpp"
#include "engine/sdl/png_capture.hpp"
#include "engine/sdl/sdl_library.hpp"

namespace eng {

struct SdlOffscreenRenderer::Impl {
    sdl::TtfLibrary ttf;
    RenderStats stats;
    ScreenSize size{0, 0};
    sdl::Surface surface;
    sdl::Renderer renderer;
    std::unique_ptr<sdl::Painter> painter;

    /// A new target (and with it new caches) when the size changes, which is rare.
    void resize(ScreenSize wanted) {
        if (painter && wanted.width == size.width && wanted.height == size.height) return;
        painter.reset();
        renderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, wanted.width, wanted.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
        if (!surface) throw sdl::InitError(std::string("off-screen surface: ") + SDL_GetError());
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) throw sdl::InitError(std::string("software renderer: ") + SDL_GetError());
        painter = std::make_unique<sdl::Painter>(renderer.get(), stats);
        size = wanted;
    }
};

SdlOffscreenRenderer::SdlOffscreenRenderer() : impl_(std::make_unique<Impl>()) {}
SdlOffscreenRenderer::~SdlOffscreenRenderer() = default;

void SdlOffscreenRenderer::draw(const Scene& scene, ScreenSize size) {
    draw(build_draw_list(scene, size), size, scene.engine().assets());
}

void SdlOffscreenRenderer::draw(const DrawList& list, ScreenSize size, const Assets& assets) {
    impl_->resize(size);
    impl_->painter->draw(list, assets);
    SDL_RenderFlush(impl_->renderer.get());
}

bool SdlOffscreenRenderer::write_png(const std::filesystem::path& file, std::string& error) {
    if (!impl_->renderer) {
        error = "no frame drawn yet";
        return false;
    }
    return sdl::write_renderer_png(impl_->renderer.get(), file, error);
}

Rgba8 SdlOffscreenRenderer::pixel(int x, int y) const {
    const SDL_Surface* s = impl_->surface.get();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    const Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      y * s->pitch + x * 4);
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

const RenderStats& SdlOffscreenRenderer::stats() const {
    return impl_->stats;
}

std::unique_ptr<OffscreenRenderer> make_offscreen_renderer() {
    return std::make_unique<SdlOffscreenRenderer>();
}

}  // namespace eng
