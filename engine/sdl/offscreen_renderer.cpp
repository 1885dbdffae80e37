/*
 * Draws frames into memory, either through SDL's software renderer straight onto a surface, or
 * through OpenGL in a hidden window and then read back into that same surface. Each draw first
 * goes through `resize`, which keeps or rebuilds the whole chain of surface, window, renderer and
 * painter, and then hands the list to the painter. Pixel reads use the surface, while PNG files
 * are taken from the renderer, so both need a draw or the OpenGL constructor to have run first.
 */
#include "engine/sdl/offscreen_renderer.hpp"

#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/draw_list_builder.hpp"
#include "engine/sdl/painter.hpp"
#include "engine/sdl/png_capture.hpp"
#include "engine/sdl/sdl_library.hpp"

namespace eng {

// Members are destroyed in reverse order, so the painter goes before its renderer, the renderer
// before the window and surface it draws into, and the SDL libraries last.
struct SdlOffscreenRenderer::Impl {
    sdl::TtfLibrary ttf;
    std::optional<sdl::AtlasShape> gpu;  ///< set: OpenGL, else the software renderer
    std::optional<sdl::Subsystems> video;
    RenderStats stats;
    ScreenSize size{0, 0};
    sdl::Surface surface;  ///< the frame: drawn into, or read back from OpenGL
    sdl::Window window;
    sdl::Renderer renderer;
    std::unique_ptr<sdl::Painter> painter;

    /// A new target (and with it new caches) when the size changes, which is rare.
    void resize(ScreenSize wanted) {
        // `painter` is set near the end, so after a failed rebuild it is null and the next call
        // tries again, even at the same size.
        if (painter && wanted.width == size.width && wanted.height == size.height) return;
        // Users go before what they use: the painter holds the raw renderer pointer, and the
        // software renderer draws into the surface.
        painter.reset();
        renderer.reset();
        window.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, wanted.width, wanted.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
        if (!surface) throw sdl::InitError(std::string("off-screen surface: ") + SDL_GetError());
        if (gpu)
            open_gl(wanted);
        else
            renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) throw sdl::InitError(std::string("off-screen renderer: ") + SDL_GetError());
        // With OpenGL the surface is only a copy made after drawing, so the painter gets no frame
        // to write into directly.
        painter = std::make_unique<sdl::Painter>(
            renderer.get(), stats, gpu.value_or(sdl::AtlasShape{}), gpu ? nullptr : surface.get());
        size = wanted;
    }

    void open_gl(ScreenSize wanted) {
        window.reset(SDL_CreateWindow("", 0, 0, wanted.width, wanted.height,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        if (!window) return;
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE)) {
            // The null renderer makes `resize` throw, and this text becomes the reason in its
            // message.
            SDL_SetError("only a software renderer");
            renderer.reset();
        }
    }
};

SdlOffscreenRenderer::SdlOffscreenRenderer() : impl_(std::make_unique<Impl>()) {}

SdlOffscreenRenderer::SdlOffscreenRenderer(ScreenSize size, sdl::AtlasShape atlas)
    : impl_(std::make_unique<Impl>()) {
    // Must be set before `resize`, which picks OpenGL or software by it.
    impl_->gpu = atlas;
    // SDL's off-screen driver whatever SDL_VIDEODRIVER says; it is read only here.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    try {
        impl_->video.emplace(SDL_INIT_VIDEO);
    } catch (const sdl::InitError&) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        throw;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // As in the window, so that draws are gathered the same way.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    impl_->resize(size);
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() = default;

void SdlOffscreenRenderer::draw(const Scene& scene, ScreenSize size) {
    draw(build_draw_list(scene, size), size, scene.engine().assets());
}

void SdlOffscreenRenderer::draw(const DrawList& list, ScreenSize size, const Assets& assets) {
    impl_->resize(size);
    // Off-screen frames are screenshots and tests: each shows every picture it holds.
    impl_->painter->draw(list, assets, sdl::Rasters::Complete);
    // SDL may still hold queued draws; they must reach the surface before `pixel` reads it.
    SDL_RenderFlush(impl_->renderer.get());
    if (impl_->gpu)
        SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                             impl_->surface->pixels, impl_->surface->pitch);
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
    // The pitch counts bytes and a pixel takes 4. As ARGB, 0x80FF4000 gives r 255, g 64, b 0, a
    // 128.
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
