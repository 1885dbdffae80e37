#include "engine/sdl/blend_fill.hpp"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::sdl {

bool blend_fill(SDL_Surface& frame, SDL_Rect area, SDL_Color colour) {
    // A window's frame may keep no alpha (RGB888): the same layout, its top byte unread.
    const Uint32 format = frame.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    SDL_Rect part;
    if (!SDL_IntersectRect(&area, &whole, &part)) return true;
    if (SDL_MUSTLOCK(&frame) && SDL_LockSurface(&frame) != 0) return false;
    const uint32_t a = colour.a, keep = 255 - a;
    // As SDL's fill: the colour premultiplied, what lies beneath scaled by what shows through.
    const uint32_t added =
        a << 24 | (colour.r * a / 255) << 16 | (colour.g * a / 255) << 8 | (colour.b * a / 255);
    // Copies the writes cannot alias, or the loop is not vectorised.
    const int x0 = part.x, y0 = part.y, width = part.w, height = part.h, pitch = frame.pitch;
    auto* const pixels = static_cast<uint8_t*>(frame.pixels);
    for (int y = y0; y < y0 + height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * pitch) + x0;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time, a channel to a 16-bit lane: SSE2 multiplies 16-bit lanes only.
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i by = _mm_set1_epi16(static_cast<short>(keep));
        const __m128i add = _mm_set1_epi32(static_cast<int>(added));
        const auto scaled = [&](__m128i channels) {
            const __m128i v = _mm_mullo_epi16(channels, by);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
        };
        for (; x + 4 <= width; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i kept = _mm_packus_epi16(scaled(_mm_unpacklo_epi8(p, zero)),
                                                  scaled(_mm_unpackhi_epi8(p, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi32(kept, add));
        }
#endif
        for (; x < width; ++x) {
            const uint32_t p = row[x];
            // Two channels to a word, 16 bits each; v / 255 is (v + 1 + (v >> 8)) >> 8 there.
            uint32_t even = (p & 0x00FF00FF) * keep, odd = (p >> 8 & 0x00FF00FF) * keep;
            even = (even + 0x00010001 + (even >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
            odd = (odd + 0x00010001 + (odd >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
            row[x] = (even | odd << 8) + added;
        }
    }
    if (SDL_MUSTLOCK(&frame)) SDL_UnlockSurface(&frame);
    return true;
}

}  // namespace eng::sdl
