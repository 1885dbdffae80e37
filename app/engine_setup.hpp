#pragma once
// What both ways of running share: the engine's options from the command line.

#include "app/app_options.hpp"
#include "engine/core/engine.hpp"

namespace app {

eng::EngineOptions engine_options(const AppOptions& options, eng::ScreenSize screen, bool desktop);

/// Loads the first scene; false (with a message on standard error) when it does not load.
bool load_first_scene(eng::Engine& engine, const std::string& scene);

}  // namespace app
