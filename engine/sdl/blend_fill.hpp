#pragma once
// A translucent rectangle blended straight into a software frame. SDL's software renderer
// blends a fill one channel of one pixel at a time, which for a full-screen dimmer costs
// most of a frame; this takes four pixels at a time (two channels to a word without SSE2)
// and gives the same bytes as SDL's blended fill.

#include <SDL.h>

namespace eng::sdl {

/// Blends `colour` (straight alpha) over `area` of `frame`, clipped to it. False, drawing
/// nothing, when `frame` is neither ARGB8888 nor RGB888.
bool blend_fill(SDL_Surface& frame, SDL_Rect area, SDL_Color colour);

}  // namespace eng::sdl
