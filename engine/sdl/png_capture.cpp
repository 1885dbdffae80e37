/*
 * Copies the renderer's output into an RGBA surface, makes it opaque and saves it as a PNG,
 * returning false with `error` set at the first of these steps that fails.
 */
#include "engine/sdl/png_capture.hpp"

#include <SDL_image.h>

namespace eng::sdl {

bool write_renderer_png(SDL_Renderer* renderer, const std::filesystem::path& file,
                        std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no frame to capture: ") + SDL_GetError();
        return false;
    }
    // RGBA32 names a byte order, so alpha is byte 3 of each pixel on any platform, as the loop
    // below needs.
    Surface shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                      shot->pitch) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // A frame is opaque, whatever alpha the window's buffer keeps.
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
    }
    std::error_code ec;
    // `ec` is not read: when the folder cannot be made, the save below fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace eng::sdl
