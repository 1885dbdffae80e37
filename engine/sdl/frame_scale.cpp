#include "engine/sdl/frame_scale.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::sdl {

namespace {

/// Drawn pixels `at` onwards of a row are source pixels `from` onwards.
struct Run {
    int at, from, length;
};
/// Runs shorter than this on average are gathered into a row first.
constexpr size_t min_run = 8;

/// The source index under the centre of drawn pixel `i` of `drawn`, of `source` in all.
int under_centre(int i, int drawn, int source) {
    return static_cast<int>((int64_t{2} * i + 1) * source / (int64_t{2} * drawn));
}

/// `x / 255` rounded down for `x` a product of two bytes.
uint32_t over_255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

/// Each channel of `row` (ARGB) multiplied by `tint`'s over 255, rounded down, as SDL
/// modulates a copy.
void modulate(std::vector<uint32_t>& row, SDL_Color tint) {
    const size_t n = row.size();
    uint32_t* p = row.data();
    size_t x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i by =
        _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const auto half = [&](__m128i c) {
        const __m128i m = _mm_mullo_epi16(c, by);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(p + x),
            _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero)), half(_mm_unpackhi_epi8(s, zero))));
    }
#endif
    for (; x < n; ++x) {
        const uint32_t c = p[x];
        p[x] = over_255((c >> 24) * tint.a) << 24 | over_255((c >> 16 & 0xFF) * tint.r) << 16 |
               over_255((c >> 8 & 0xFF) * tint.g) << 8 | over_255((c & 0xFF) * tint.b);
    }
}

}  // namespace

bool frame_scale(SDL_Surface& frame, SDL_Rect to, PixelRows from, int width, int height, bool blend,
                 SDL_Color tint) {
    const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
    // A fade alone is frame_copy's as it blends (SDL's bytes); a colour, or a fade that
    // replaces, is multiplied into the gathered row.
    const bool modulated = coloured || (tint.a != 255 && !blend);
    const Uint8 fade = modulated ? 255 : tint.a;
    if (to.w == width && to.h == height && !modulated)
        return frame_copy(frame, {to.x, to.y}, from, width, height, blend, fade);
    if (width <= 0 || height <= 0 || to.w <= 0 || to.h <= 0) return true;
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    SDL_Rect part;
    if (!SDL_IntersectRect(&to, &whole, &part)) return true;
    // The source columns of a drawn row, as runs of neighbours: a size near the source's
    // (a raster of a nearby size) is a few long runs, each copied as it stands; a size far
    // from it is gathered pixel by pixel. Kept between calls: a frame draws hundreds.
    thread_local std::vector<Run> runs;
    thread_local std::vector<uint32_t> row;
    runs.clear();
    for (int x = 0; x < part.w; ++x) {
        const int column = under_centre(part.x - to.x + x, to.w, width);
        if (!runs.empty() && runs.back().from + runs.back().length == column &&
            runs.back().at + runs.back().length == x)
            ++runs.back().length;
        else
            runs.push_back({x, column, 1});
    }
    const bool gather = modulated || runs.size() * min_run > static_cast<size_t>(part.w);
    if (gather) row.resize(static_cast<size_t>(part.w));
    int gathered = -1;  // the source row `row` holds
    for (int y = part.y; y < part.y + part.h; ++y) {
        const int source_y = under_centre(y - to.y, to.h, height);
        const auto* source =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from.pixels) +
                                              static_cast<ptrdiff_t>(source_y) * from.pitch);
        if (!gather) {
            for (const Run& r : runs)
                if (!frame_copy(frame, {part.x + r.at, y}, {source + r.from, 0}, r.length, 1, blend,
                                fade))
                    return false;
            continue;
        }
        if (source_y != gathered) {
            for (const Run& r : runs) std::copy_n(source + r.from, r.length, row.begin() + r.at);
            if (modulated) modulate(row, tint);
            gathered = source_y;
        }
        if (!frame_copy(frame, {part.x, y}, {row.data(), 0}, part.w, 1, blend, fade)) return false;
    }
    return true;
}

}  // namespace eng::sdl
