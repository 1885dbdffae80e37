#pragma once
// A picture scaled and tinted straight into a software frame, nearest pixel, as SDL's
// software renderer scales by default. A picture whose drawn size is animating is drawn so
// from a raster of a nearby size rather than rasterised anew each frame, and a fading one
// without SDL's general blitter, which takes a pixel at a time. Rows are gathered, then
// copied and blended by frame_copy, so an untinted scale of one gives frame_copy's bytes.

#include <SDL.h>

#include "engine/sdl/frame_copy.hpp"

namespace eng::sdl {

/// Draws `width` x `height` pixels of `from` scaled to `to` in `frame`, clipped to the frame:
/// each drawn pixel takes the source pixel under its centre, its channels multiplied by
/// `tint`'s as SDL modulates a copy, blended or replacing as frame_copy does. False, drawing
/// nothing, when `frame` is of a layout frame_copy refuses.
bool frame_scale(SDL_Surface& frame, SDL_Rect to, PixelRows from, int width, int height, bool blend,
                 SDL_Color tint = {255, 255, 255, 255});

}  // namespace eng::sdl
