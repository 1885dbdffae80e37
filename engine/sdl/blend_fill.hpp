#pragma once
// Rectangles filled straight into a software frame. SDL's software renderer blends a fill
// one channel of one pixel at a time, which for a full-screen dimmer costs most of a frame;
// this takes four to sixteen pixels at a time (two channels to a word without SSE2) and
// gives the same bytes as SDL's blended fill. SDL's unblended fill and its clear write past
// the cache, so that the pictures copied over them next read the frame back from memory;
// the solid fill here leaves it in the cache.

#include <SDL.h>

#include "engine/sdl/vector_lanes.hpp"

namespace eng::sdl {

/// Blends `colour` (straight alpha) over `area` of `frame`, clipped to it, in `lanes`.
/// False, drawing nothing, when `frame` is neither ARGB8888 nor RGB888, or this processor
/// lacks `lanes`.
bool blend_fill(SDL_Surface& frame, SDL_Rect area, SDL_Color colour, Lanes lanes = widest_lanes());

/// Sets `area` of `frame`, clipped to it, to `colour` as it stands, as SDL's unblended fill
/// and its clear do, in `lanes`. False, drawing nothing, when `frame` is neither ARGB8888 nor
/// RGB888, or this processor lacks `lanes`.
bool solid_fill(SDL_Surface& frame, SDL_Rect area, SDL_Color colour, Lanes lanes = widest_lanes());

}  // namespace eng::sdl
