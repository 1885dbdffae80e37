#pragma once
// A picture scaled straight into a software frame, nearest pixel, as SDL's software renderer
// scales by default. A picture whose drawn size is animating is drawn so from a raster of a
// nearby size rather than rasterised anew each frame; SDL's own scaled copy goes through its
// general blitter a pixel at a time. Rows are gathered, then copied and blended by
// frame_copy, so a scale of one gives exactly frame_copy's bytes.

#include <SDL.h>

#include "engine/sdl/frame_copy.hpp"

namespace eng::sdl {

/// Draws `width` x `height` pixels of `from` scaled to `to` in `frame`, clipped to the frame:
/// each drawn pixel takes the source pixel under its centre, blended or replacing as
/// frame_copy does. False, drawing nothing, when `frame` is of a layout frame_copy refuses.
bool frame_scale(SDL_Surface& frame, SDL_Rect to, PixelRows from, int width, int height,
                 bool blend);

}  // namespace eng::sdl
