/*
 * Plays the game in a window. It checks for a display, starts the log, opens the window, builds
 * the engine on it and runs frames until the backend or the engine asks to quit. Failures before
 * the loop print a message and return a nonzero code, without reaching the final save.
 */
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include <cstdlib>

#include "app/backends.hpp"
#include "app/engine_setup.hpp"
#include "app/folders.hpp"
#include "app/run.hpp"
#include "engine/store/pref_store.hpp"

namespace app {

namespace {

constexpr const char* console_hint = "to run without a window, use: scrapheart --console";

// A variable that is set but empty counts as no display.
bool has_display() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

/// The log goes to $XDG_STATE_HOME/scrapheart/scrapheart.log and to standard error.
void log_to_file() {
    // Standard error is in the list from the start, so the logger still has a sink when the folder
    // or the file cannot be made.
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    const auto file = default_log_dir() / "scrapheart.log";
    try {
        std::filesystem::create_directories(file.parent_path());
        // The true truncates the file, so each run starts a fresh log.
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true));
    } catch (const std::exception& e) {
        fmt::print(stderr, "scrapheart: no log file {}: {}\n", file.string(), e.what());
    }
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("scrapheart", sinks.begin(), sinks.end()));
}

}  // namespace

int run_windowed(const AppOptions& options) {
    if (!has_display()) {
        fmt::print(stderr,
                   "scrapheart: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); {}\n",
                   console_hint);
        return 2;
    }
    log_to_file();
    std::string error;
    std::unique_ptr<eng::Backend> window = open_window(options, error);
    if (!window) {
        fmt::print(stderr, "scrapheart: the window does not open: {}; {}\n", error, console_hint);
        return 1;
    }
    // Read before the move below, which leaves window null.
    const eng::ScreenSize screen = window->screen_size();
    eng::Engine engine(engine_options(options, screen, true), std::move(window));
    if (!load_first_scene(engine, options.scene)) return 1;
    // The backend's present waits for the display's vertical sync; each frame is 1/60 s of
    // game time whatever the display does.
    while (!engine.backend().quit_requested() && !engine.quit_requested()) engine.frame();
    // Save comes after quit so that preferences changed during quit are written too.
    engine.quit();
    engine.prefs().Save();
    return 0;
}

}  // namespace app
