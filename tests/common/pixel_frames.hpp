#pragma once
// Small software frames for the tests that hold the engine's own pixel loops to SDL's bytes:
// a patterned frame to draw into, a pixel's word, and a count of the pixels two frames
// disagree on (the first few reported).

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::test {

inline Uint32& pixel_at(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
}

/// Alphas of a patterned frame.
enum class FrameAlpha {
    Opaque,  ///< every pixel covering, as the window's frame is
    Varied,  ///< translucent ones among them, as an off-screen target may hold
};

/// `side` x `side` pixels, every one different, so that each channel meets many values
/// beneath and a wrong row or column shows.
inline sdl::Surface patterned_frame(int side, Uint32 format, FrameAlpha alpha) {
    sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixel_at(*s, x, y) =
                (alpha == FrameAlpha::Opaque ? 0xFF000000u
                                             : static_cast<Uint32>((x * 13 + y) & 0xFF) << 24) |
                static_cast<Uint32>(x * 4) << 16 | static_cast<Uint32>(255 - y * 4) << 8 |
                static_cast<Uint32>((x * y) & 0xFF);
    return s;
}

/// The pixels where `ours` and `expected` differ in the bits of `read`; the first three are
/// reported as failures.
inline int pixel_differences(SDL_Surface& ours, SDL_Surface& expected, Uint32 read = 0xFFFFFFFF) {
    int differing = 0;
    for (int y = 0; y < ours.h; ++y)
        for (int x = 0; x < ours.w; ++x)
            if ((pixel_at(ours, x, y) & read) != (pixel_at(expected, x, y) & read) &&
                differing++ < 3)
                ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << pixel_at(ours, x, y)
                              << " against " << pixel_at(expected, x, y);
    return differing;
}

/// What of a pixel a frame of `format` keeps: one without alpha never reads its top byte.
inline Uint32 kept_bits(Uint32 format) {
    return format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFF : 0xFFFFFFFF;
}

}  // namespace eng::test
