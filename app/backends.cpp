/*
 * Wraps two engine factories that may throw, so that callers get a null pointer and a message
 * instead of an exception.
 */
#include "app/backends.hpp"

#include "engine/sdl/offscreen_renderer.hpp"
#include "engine/sdl/sdl_backend.hpp"

namespace app {

std::unique_ptr<eng::OffscreenRenderer> make_offscreen_renderer(std::string& error) {
    try {
        return eng::make_offscreen_renderer();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::unique_ptr<eng::Backend> open_window(const AppOptions& options, std::string& error) {
    eng::SdlOptions sdl;
    // 0x0 stands for no size asked for; it cannot clash with --screen, which accepts no side below
    // 1.
    sdl.size = options.screen.value_or(eng::ScreenSize{0, 0});
    sdl.fullscreen = options.fullscreen;
    sdl.frame_rate = 60;
    try {
        return eng::make_sdl_backend(sdl);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace app
