#pragma once
// A picture copied pixel for pixel straight into a software frame. SDL's software renderer
// copies an unscaled picture through blitters that take one pixel, or eight bytes, at a
// time; most of a steady frame is such copies. This takes whole rows and gives the same
// bytes as SDL's own copy, blended or not.

#include <SDL.h>

namespace eng::sdl {

/// Pixels in ARGB8888, `pitch` bytes from one row to the next.
struct PixelRows {
    const void* pixels;
    int pitch;
};

/// The vector lanes a blended copy works in: SSE2 (or plain code off x86-64) everywhere,
/// the wider ones where the processor has them. All give the same bytes.
enum class Lanes { Sse2, Avx2, Avx512 };

/// Whether this processor runs `lanes`.
bool has_lanes(Lanes lanes);
/// The widest lanes this processor runs.
Lanes widest_lanes();

/// Copies `width` x `height` pixels of `from` to `at` in `frame`, clipped to the frame:
/// blended by each pixel's alpha as SDL blends, or replacing what is beneath. False,
/// drawing nothing, when `frame` is neither ARGB8888 nor RGB888, or this processor lacks
/// `lanes`.
bool frame_copy(SDL_Surface& frame, SDL_Point at, PixelRows from, int width, int height, bool blend,
                Lanes lanes = widest_lanes());

}  // namespace eng::sdl
