/*
 * Runs the game without a window: it sets up logging and the optional renderer, builds the engine
 * on a headless backend, loads the first scene and hands the request stream to a console until
 * that returns. A setup step that fails prints its reason to standard error and ends the run with
 * 1 before a request is read.
 */
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "app/backends.hpp"
#include "app/engine_setup.hpp"
#include "app/run.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/console/console.hpp"

namespace app {

int run_console(const AppOptions& options) {
    // Standard output carries the answers only.
    spdlog::set_default_logger(spdlog::stderr_color_mt("scrapheart"));
    // Stays null without --render, and the backend is then built with no renderer.
    std::unique_ptr<eng::OffscreenRenderer> renderer;
    if (options.render) {
        std::string error;
        renderer = make_offscreen_renderer(error);
        if (!renderer) {
            fmt::print(stderr, "scrapheart: --render: {}\n", error);
            return 1;
        }
    }
    // One value feeds both the engine's options and the backend, so the two agree on the size.
    const eng::ScreenSize screen = options.screen.value_or(eng::ScreenSize{});
    eng::Engine engine(engine_options(options, screen, false),
                       std::make_unique<eng::HeadlessBackend>(screen, std::move(renderer)));
    if (!load_first_scene(engine, options.scene)) return 1;
    eng::Console console(engine);
    if (options.script) {
        std::ifstream script(*options.script);
        if (!script) {
            fmt::print(stderr, "scrapheart: cannot read {}\n", options.script->string());
            return 1;
        }
        console.run(script, std::cout);
    } else {
        console.run(std::cin, std::cout);
    }
    return 0;
}

}  // namespace app
