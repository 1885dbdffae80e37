#pragma once
// The engine's colours (0..1 a channel) as SDL's bytes.

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace eng::sdl {

inline Uint8 to_byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

inline SDL_Color to_sdl(Color c) {
    return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

}  // namespace eng::sdl
