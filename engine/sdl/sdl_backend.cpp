#include "engine/sdl/sdl_backend.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/locales.hpp"
#include "engine/render/draw_list_builder.hpp"
#include "engine/sdl/frame_pacer.hpp"
#include "engine/sdl/input_devices.hpp"
#include "engine/sdl/mixer_audio.hpp"
#include "engine/sdl/painter.hpp"
#include "engine/sdl/png_capture.hpp"
#include "engine/sdl/sdl_library.hpp"

namespace eng {

namespace {

constexpr int min_width = 640, min_height = 360;

/// 16:9, as large as four fifths of the desktop allows.
ScreenSize fitted_window() {
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    int w = std::min(1920, usable.w * 4 / 5);
    int h = w * 9 / 16;
    if (h > usable.h * 4 / 5) {
        h = usable.h * 4 / 5;
        w = h * 16 / 9;
    }
    return {std::max(min_width, w), std::max(min_height, h)};
}

}  // namespace

struct SdlBackend::Impl {
    SdlOptions options;
    sdl::Subsystems video{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    std::optional<sdl::Subsystems> pads;
    sdl::TtfLibrary ttf;
    sdl::Window window;
    sdl::Renderer renderer;
    RenderStats stats;
    std::unique_ptr<sdl::Painter> painter;
    sdl::InputDevices devices;
    MixerAudio audio;
    std::optional<sdl::FramePacer> pacer;
    DrawList last;
    const Assets* last_assets = nullptr;
    bool quit = false;
    ScreenSize windowed;  ///< the window's size out of full screen

    explicit Impl(SdlOptions o) : options(std::move(o)) {
        try {
            pads.emplace(SDL_INIT_GAMECONTROLLER);
        } catch (const sdl::InitError& e) {
            log_info("no gamepad support: {}", e.what());
        }
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        // The painter makes no graphics calls of its own, so SDL may gather a frame's
        // draws into few; without it, every copy goes to the driver on its own.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        const ScreenSize size = options.size.width > 0 ? options.size : fitted_window();
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
        if (!window) throw sdl::InitError(std::string("window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window.get(), min_width, min_height);
        windowed = size;

        bool vsync = options.frame_rate > 0 && display_matches_rate();
        renderer.reset(SDL_CreateRenderer(
            window.get(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
        // OpenGL rasterised by the CPU (no GPU, a virtual display) shades every pixel of
        // every layer on all cores; SDL's own software renderer copies the same frame on
        // one core in a fraction of that. A renderer asked for by name is kept.
        if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && gl_on_the_cpu()) {
            log_info("OpenGL is rasterised by the CPU: drawing with SDL's software renderer");
            renderer.reset();
            vsync = false;
            // Shown straight through the display's own framebuffer, not uploaded to OpenGL.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) throw sdl::InitError(std::string("renderer: ") + SDL_GetError());
        painter = std::make_unique<sdl::Painter>(renderer.get(), stats);
        if (options.frame_rate > 0) pacer.emplace(options.frame_rate, vsync);
    }

    /// Whether the renderer just made is OpenGL on Mesa's CPU rasterisers.
    bool gl_on_the_cpu() const {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer.get(), &info) != 0 || !info.name ||
            std::string_view(info.name).substr(0, 6) != "opengl")
            return false;
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int gl_renderer = 0x1F01;
        const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = get ? get(gl_renderer) : nullptr;
        if (!name) return false;
        const std::string_view n(reinterpret_cast<const char*>(name));
        return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos ||
               n.find("swrast") != n.npos;
    }

    /// Vsync paces only a display that refreshes at the frame rate (a 144 Hz one would
    /// run the game fast); unknown rates are taken to match.
    bool display_matches_rate() const {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) != 0)
            return true;
        return mode.refresh_rate == 0 || std::abs(mode.refresh_rate - options.frame_rate) <= 1;
    }

    /// Without a window manager nobody resizes the window for full screen, and the frame
    /// would stay cropped to the old size; and SDL ignores a new size while the window is
    /// full screen. So the window is given the display's bounds just before it goes full
    /// screen, and its windowed size back just after it leaves.
    void fit_window(bool full) {
        SDL_Window* w = window.get();
        if (!full) {
            SDL_SetWindowSize(w, windowed.width, windowed.height);
            SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            return;
        }
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &bounds) != 0) return;
        SDL_SetWindowPosition(w, bounds.x, bounds.y);
        SDL_SetWindowSize(w, bounds.w, bounds.h);
    }

    sdl::PointerSpace pointer_space() const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        SDL_GetRendererOutputSize(renderer.get(), &dw, &dh);
        return {static_cast<float>(dw) / static_cast<float>(std::max(1, ww)),
                static_cast<float>(dh) / static_cast<float>(std::max(1, wh)),
                static_cast<float>(dw), static_cast<float>(dh)};
    }

    void show() {
        painter->draw(last, *last_assets);
        SDL_RenderPresent(renderer.get());
        if (pacer) pacer->wait();
    }
};

SdlBackend::SdlBackend(SdlOptions options) {
    try {
        impl_ = std::make_unique<Impl>(std::move(options));
    } catch (const sdl::InitError& e) {
        throw DisplayUnavailable(std::string("no display: ") + e.what());
    }
    if (impl_->options.fullscreen) set_fullscreen(true);
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::use_assets(const Assets& assets) {
    impl_->audio.use_assets(assets);
}

void SdlBackend::poll(Input& input) {
    const sdl::PointerSpace space = impl_->pointer_space();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) impl_->quit = true;
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) set_fullscreen(!fullscreen());
            if (e.key.keysym.scancode == SDL_SCANCODE_F12) input.press_screenshot();
        }
        impl_->devices.handle(e, input, space);
    }
    impl_->devices.update(input);
}

void SdlBackend::present(const Scene& scene) {
    impl_->last = build_draw_list(scene, screen_size());
    impl_->last_assets = &scene.engine().assets();
    impl_->show();
}

void SdlBackend::present(const DrawList& list, const Assets& assets) {
    impl_->last = list;
    impl_->last_assets = &assets;
    impl_->show();
}

bool SdlBackend::screenshot(const std::filesystem::path& file, std::string& error) {
    if (!impl_->last_assets) {
        error = "no frame drawn yet";
        return false;
    }
    // What was presented is gone from the back buffer: draw the last frame again, with
    // every picture, also those still being rasterised when it was shown.
    impl_->painter->draw(impl_->last, *impl_->last_assets, sdl::Rasters::Complete);
    return sdl::write_renderer_png(impl_->renderer.get(), file, error);
}

ScreenSize SdlBackend::screen_size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer.get(), &w, &h);
    return {w, h};
}

std::vector<std::string> SdlBackend::preferred_locales() const {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* l = locales; l && l->language; ++l)
        out.push_back(l->country ? std::string(l->language) + "_" + l->country : l->language);
    SDL_free(locales);
    if (out.empty()) out = environment_locales([](const char* name) { return std::getenv(name); });
    return out;
}

bool SdlBackend::quit_requested() const {
    return impl_->quit;
}
AudioOutput& SdlBackend::audio() {
    return impl_->audio;
}

void SdlBackend::set_fullscreen(bool on) {
    if (on) impl_->fit_window(true);
    if (SDL_SetWindowFullscreen(impl_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log_error("full screen not {}: {}", on ? "entered" : "left", SDL_GetError());
    if (!on) impl_->fit_window(false);
}

bool SdlBackend::fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::string SdlBackend::renderer_info() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer.get(), &info);
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::string(info.name ? info.name : "?") + " on " + (driver ? driver : "?");
}

std::unique_ptr<Backend> make_sdl_backend(SdlOptions options) {
    return std::make_unique<SdlBackend>(std::move(options));
}

}  // namespace eng
