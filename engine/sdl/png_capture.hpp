#pragma once
// The renderer's current target as a PNG file: the one way both the window and the
// off-screen renderer write screenshots.

#include <filesystem>
#include <string>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

/// Reads what `renderer` has drawn (before it is presented) and writes it to `file`,
/// creating its folder; false with `error` when it cannot.
bool write_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file,
                        std::string& error);

}  // namespace eng::sdl
