#include "engine/sdl/frame_copy.hpp"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::sdl {

namespace {

/// As SDL's software blitter for per-pixel alpha: a clear pixel leaves what is beneath,
/// a full one replaces it; else each channel is (source x m >> 8) + (beneath x (255 - a) >> 8),
/// m being the alpha for the colours and 255 for the alpha itself.
uint32_t blended(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, k = 255 - a;
    if (a == 0) return d;
    if (a == 255) return s;
    const auto part = [](uint32_t c, uint32_t by) { return ((c & 0xFF) * by) >> 8; };
    return (part(s >> 24, 255) + part(d >> 24, k)) << 24 |
           (part(s >> 16, a) + part(d >> 16, k)) << 16 | (part(s >> 8, a) + part(d >> 8, k)) << 8 |
           (part(s, a) + part(d, k));
}

void blend_row(const uint32_t* from, uint32_t* to, int width) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255);
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alpha_by = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(255);
    const auto half = [&](__m128i s, __m128i d, __m128i a) {
        const __m128i by = _mm_or_si128(_mm_and_si128(a, colours), alpha_by);
        const __m128i shows = _mm_srli_epi16(_mm_mullo_epi16(s, by), 8);
        const __m128i stays = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(all, a)), 8);
        return _mm_add_epi16(shows, stays);
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i a32 = _mm_srli_epi32(s, 24);
        // Most of a picture is wholly clear or wholly covering.
        const __m128i clear = _mm_cmpeq_epi32(a32, zero), opaque = _mm_cmpeq_epi32(a32, full);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
        __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero),
                                            _mm_unpacklo_epi32(a16, a16)),
                                       half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                            _mm_unpackhi_epi32(a16, a16)));
        out = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
        out = _mm_or_si128(_mm_andnot_si128(opaque, out), _mm_and_si128(opaque, s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), out);
    }
#endif
    for (; x < width; ++x) to[x] = blended(from[x], to[x]);
}

}  // namespace

bool frame_copy(SDL_Surface& frame, SDL_Point at, PixelRows from, int width, int height,
                bool blend) {
    // A window's frame may keep no alpha (RGB888): the same layout, its top byte unread.
    const Uint32 format = frame.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    const SDL_Rect whole{0, 0, frame.w, frame.h}, area{at.x, at.y, width, height};
    SDL_Rect part;
    if (!SDL_IntersectRect(&area, &whole, &part)) return true;
    if (SDL_MUSTLOCK(&frame) && SDL_LockSurface(&frame) != 0) return false;
    const auto* source = static_cast<const uint8_t*>(from.pixels) +
                         static_cast<ptrdiff_t>(part.y - at.y) * from.pitch +
                         static_cast<ptrdiff_t>(part.x - at.x) * 4;
    auto* target = static_cast<uint8_t*>(frame.pixels) +
                   static_cast<ptrdiff_t>(part.y) * frame.pitch +
                   static_cast<ptrdiff_t>(part.x) * 4;
    for (int y = 0; y < part.h; ++y, source += from.pitch, target += frame.pitch) {
        if (blend)
            blend_row(reinterpret_cast<const uint32_t*>(source),
                      reinterpret_cast<uint32_t*>(target), part.w);
        else
            std::memcpy(target, source, static_cast<size_t>(part.w) * 4);
    }
    if (SDL_MUSTLOCK(&frame)) SDL_UnlockSurface(&frame);
    return true;
}

}  // namespace eng::sdl
