/*
 * Fills a clipped rectangle of a 32-bit frame row by row, blending a colour over what is there or
 * overwriting it. Both entry points first ask has_lanes, since the wider loops use instructions a
 * processor may lack, then reduce the colour to one value for all pixels and pick a row function.
 * fill_rows checks the format, clips, locks and calls that function for each row. The wider
 * blending rows take whole vectors and pass the remainder to the next narrower one, so all widths
 * must round alike.
 */
#include "engine/sdl/blend_fill.hpp"

#include <algorithm>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::sdl {

namespace {

/// What a row's pixels become: the colour premultiplied (`added`), what lies beneath scaled
/// by what shows through (`keep` / 255), as SDL's fill.
struct Veil {
    // `keep` is 255 minus the alpha, `added` a packed ARGB pixel. Both shares are rounded down, so
    // a channel's sum stays within 255 and whole 32-bit words can be added without a carry into
    // the next channel.
    uint32_t keep, added;
};

void fill_row_sse2(uint32_t* row, int width, Veil veil) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, a channel to a 16-bit lane: SSE2 multiplies 16-bit lanes only.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i by = _mm_set1_epi16(static_cast<short>(veil.keep));
    const __m128i add = _mm_set1_epi32(static_cast<int>(veil.added));
    // Divides by 255 exactly, rounding down, for products up to 255 x 255: 65025 + 1 + 254 = 65280
    // still fits an unsigned 16-bit lane and shifts to 255. The shifts must be logical, as such
    // lanes are negative when read as signed.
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
        uint32_t even = (p & 0x00FF00FF) * veil.keep, odd = (p >> 8 & 0x00FF00FF) * veil.keep;
        // Each half peaks at 65280, so nothing carries from the lower channel into the upper; the
        // last mask drops the upper channel's low bits, which the shift moves into the lower half.
        even = (even + 0x00010001 + (even >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
        odd = (odd + 0x00010001 + (odd >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
        row[x] = (even | odd << 8) + veil.added;
    }
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) __m256i scaled_avx2(__m256i channels, __m256i by) {
    const __m256i v = _mm256_mullo_epi16(channels, by);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}

__attribute__((target("avx2"))) void fill_row_avx2(uint32_t* row, int width, Veil veil) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i by = _mm256_set1_epi16(static_cast<short>(veil.keep));
    const __m256i add = _mm256_set1_epi32(static_cast<int>(veil.added));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        // Unpacking and packing both work within each 128-bit part, so the pixels come back in
        // their places without a permute.
        const __m256i kept = _mm256_packus_epi16(scaled_avx2(_mm256_unpacklo_epi8(p, zero), by),
                                                 scaled_avx2(_mm256_unpackhi_epi8(p, zero), by));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_add_epi32(kept, add));
    }
    // SSE2's encoding runs slowly while the upper halves are in use.
    _mm256_zeroupper();
    fill_row_sse2(row + x, width - x, veil);
}

__attribute__((target("avx512bw"))) __m512i scaled_avx512(__m512i channels, __m512i by) {
    const __m512i v = _mm512_mullo_epi16(channels, by);
    return _mm512_srli_epi16(
        _mm512_add_epi16(_mm512_add_epi16(v, _mm512_set1_epi16(1)), _mm512_srli_epi16(v, 8)), 8);
}

__attribute__((target("avx512bw"))) void fill_row_avx512(uint32_t* row, int width, Veil veil) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i by = _mm512_set1_epi16(static_cast<short>(veil.keep));
    const __m512i add = _mm512_set1_epi32(static_cast<int>(veil.added));
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m512i p = _mm512_loadu_si512(row + x);
        const __m512i kept = _mm512_packus_epi16(scaled_avx512(_mm512_unpacklo_epi8(p, zero), by),
                                                 scaled_avx512(_mm512_unpackhi_epi8(p, zero), by));
        _mm512_storeu_si512(row + x, _mm512_add_epi32(kept, add));
    }
    // Called even with no pixels left: its zeroupper also ends the use of the wide registers here.
    fill_row_avx2(row + x, width - x, veil);
}
#endif

/// The solid fill's rows: aligned stores of the widest lanes from the first whole vector on.
void solid_row_sse2(uint32_t* row, int width, uint32_t value) {
    std::fill_n(row, width, value);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void solid_row_avx2(uint32_t* row, int width, uint32_t value) {
    int x = 0;
    // The aligned store below faults on an address that is not a multiple of 32, so single pixels
    // lead up to one: a row starting 20 bytes past a boundary takes three. A short row may end
    // first.
    for (; x < width && reinterpret_cast<uintptr_t>(row + x) % 32 != 0; ++x) row[x] = value;
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    for (; x + 8 <= width; x += 8) _mm256_store_si256(reinterpret_cast<__m256i*>(row + x), v);
    for (; x < width; ++x) row[x] = value;
    _mm256_zeroupper();
}

__attribute__((target("avx512f"))) void solid_row_avx512(uint32_t* row, int width, uint32_t value) {
    int x = 0;
    for (; x < width && reinterpret_cast<uintptr_t>(row + x) % 64 != 0; ++x) row[x] = value;
    const __m512i v = _mm512_set1_epi32(static_cast<int>(value));
    for (; x + 16 <= width; x += 16) _mm512_store_si512(row + x, v);
    for (; x < width; ++x) row[x] = value;
    _mm256_zeroupper();
}
#endif

using SolidRow = void (*)(uint32_t*, int, uint32_t);

SolidRow solid_row(Lanes lanes) {
#if defined(__x86_64__)
    if (lanes == Lanes::Avx512) return solid_row_avx512;
    if (lanes == Lanes::Avx2) return solid_row_avx2;
#endif
    return solid_row_sse2;
}

using FillRow = void (*)(uint32_t*, int, Veil);

FillRow fill_row(Lanes lanes) {
#if defined(__x86_64__)
    if (lanes == Lanes::Avx512) return fill_row_avx512;
    if (lanes == Lanes::Avx2) return fill_row_avx2;
#endif
    return fill_row_sse2;
}

/// Runs `fill` on each row of `area` of `frame` (as its first pixel and width), clipped to
/// the frame. False when `frame` is neither ARGB8888 nor RGB888.
template <class Fill>
bool fill_rows(SDL_Surface& frame, SDL_Rect area, Fill fill) {
    // A window's frame may keep no alpha (RGB888): the same layout, its top byte unread.
    const Uint32 format = frame.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    SDL_Rect part;
    // An area wholly outside the frame counts as success with nothing to draw, so it is not
    // mistaken for an unsupported frame.
    if (!SDL_IntersectRect(&area, &whole, &part)) return true;
    if (SDL_MUSTLOCK(&frame) && SDL_LockSurface(&frame) != 0) return false;
    auto* const pixels = static_cast<uint8_t*>(frame.pixels);
    // The pitch counts bytes and may exceed four times the width, so rows are stepped in bytes and
    // part.x is added in pixels afterwards.
    for (int y = part.y; y < part.y + part.h; ++y)
        fill(reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * frame.pitch) + part.x,
             part.w);
    if (SDL_MUSTLOCK(&frame)) SDL_UnlockSurface(&frame);
    return true;
}

}  // namespace

bool blend_fill(SDL_Surface& frame, SDL_Rect area, SDL_Color colour, Lanes lanes) {
    if (!has_lanes(lanes)) return false;
    const uint32_t a = colour.a;
    // With alpha 128 and red 255, `keep` is 127 and the red share 255 x 128 / 255 = 128; over a
    // red of 255 that gives 127 + 128 = 255. Alpha 0 leaves the frame as it was, alpha 255
    // replaces it with the colour.
    const Veil veil{255 - a, a << 24 | (colour.r * a / 255) << 16 | (colour.g * a / 255) << 8 |
                                 (colour.b * a / 255)};
    const FillRow fill_with = fill_row(lanes);
    return fill_rows(frame, area, [&](uint32_t* row, int width) { fill_with(row, width, veil); });
}

bool solid_fill(SDL_Surface& frame, SDL_Rect area, SDL_Color colour, Lanes lanes) {
    if (!has_lanes(lanes)) return false;
    const Uint32 value = SDL_MapRGBA(frame.format, colour.r, colour.g, colour.b, colour.a);
    const SolidRow fill_with = solid_row(lanes);
    return fill_rows(frame, area, [&](uint32_t* row, int width) { fill_with(row, width, value); });
}

}  // namespace eng::sdl
