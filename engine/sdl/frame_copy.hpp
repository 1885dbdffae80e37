#pragma once
// A picture copied pixel for pixel straight into a software frame. SDL's software renderer
// copies an unscaled picture through blitters that take one pixel, or eight bytes, at a
// time; most of a steady frame is such copies. This takes whole rows and gives the same
// bytes as SDL's own copy, blended or not.

#include <SDL.h>

#include "engine/sdl/vector_lanes.hpp"

namespace eng::sdl {

/// Pixels in ARGB8888, `pitch` bytes from one row to the next.
struct PixelRows {
    const void* pixels;
    int pitch;
};

/// Copies `width` x `height` pixels of `from` to `at` in `frame`, clipped to the frame, as
/// SDL copies them: blended by each pixel's alpha times `fade` / 255 (SDL's alpha mod), in
/// `lanes`, or replacing what is beneath. False, drawing nothing, when `frame` is neither
/// ARGB8888 nor RGB888, when this processor lacks `lanes`, or for a faded copy that replaces.
bool frame_copy(SDL_Surface& frame, SDL_Point at, PixelRows from, int width, int height, bool blend,
                Uint8 fade = 255, Lanes lanes = widest_lanes());

}  // namespace eng::sdl
