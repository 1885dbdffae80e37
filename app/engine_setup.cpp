/*
 * Maps the parsed options onto the engine's own and loads the opening scene, reporting a failure
 * on standard error.
 */
#include "app/engine_setup.hpp"

#include <fmt/format.h>

#include "app/folders.hpp"

namespace app {

eng::EngineOptions engine_options(const AppOptions& options, eng::ScreenSize screen, bool desktop) {
    eng::EngineOptions e;
    // The search runs only without --data-root; a root given there is used as it is. Both
    // subfolders hang off this one root, so they come from the same tree.
    const std::filesystem::path root =
        options.data_root.empty() ? find_data_root() : options.data_root;
    e.data_root = root / "data";
    e.assets_root = root / "assets";
    e.data_dir = options.data_dir;
    e.screenshot_dir = options.screenshot_dir;
    e.seed = options.seed;
    e.screen = screen;
    e.secret_file = options.secret_file;
    e.volatile_store = options.volatile_store;
    e.desktop = desktop;
    return e;
}

bool load_first_scene(eng::Engine& engine, const std::string& scene) {
    std::string error;
    if (engine.load_scene(scene, &error)) return true;
    fmt::print(stderr, "scrapheart: the scene \"{}\" does not load: {}\n", scene, error);
    return false;
}

}  // namespace app
