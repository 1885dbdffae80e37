#pragma once
// The play backend's pieces that the app picks up: the off-screen renderer behind
// --render and the window.

#include <memory>
#include <string>

#include "app/app_options.hpp"
#include "engine/backend/headless_backend.hpp"

namespace app {

/// Null, with `error` saying why, when this machine cannot draw off-screen.
std::unique_ptr<eng::OffscreenRenderer> make_offscreen_renderer(std::string& error);
/// Null, with `error` saying why, when no window opens.
std::unique_ptr<eng::Backend> open_window(const AppOptions& options, std::string& error);

}  // namespace app
