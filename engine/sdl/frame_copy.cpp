#include "engine/sdl/frame_copy.hpp"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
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

/// As SDL's copy at alpha `fade` (below 255), blended: the pixel's alpha a is first
/// a x fade / 255; then each colour is source x a / 255 + beneath x (255 - a) / 255, and
/// the alpha a + beneath's x (255 - a) / 255. No pixel is special.
uint32_t faded(uint32_t s, uint32_t d, uint32_t fade) {
    const uint32_t a = (s >> 24) * fade / 255, k = 255 - a;
    const auto part = [](uint32_t c, uint32_t by) { return (c & 0xFF) * by / 255; };
    return (a + part(d >> 24, k)) << 24 | (part(s >> 16, a) + part(d >> 16, k)) << 16 |
           (part(s >> 8, a) + part(d >> 8, k)) << 8 | (part(s, a) + part(d, k));
}

void fade_row_sse2(const uint32_t* from, uint32_t* to, int width, uint32_t fade) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane, where v / 255 is
    // (v + 1 + (v >> 8)) >> 8.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i by_fade = _mm_set1_epi32(static_cast<int>(fade));
    const __m128i alpha_by = _mm_and_si128(_mm_set1_epi16(static_cast<short>(fade)),
                                           _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0));
    const __m128i all = _mm_set1_epi16(255);
    const auto div255 = [&](__m128i v) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    const auto half = [&](__m128i s, __m128i d, __m128i a) {
        // The alpha lane: the source's alpha times the fade, which is the faded alpha itself.
        const __m128i by = _mm_or_si128(_mm_and_si128(a, colours), alpha_by);
        return _mm_add_epi16(div255(_mm_mullo_epi16(s, by)),
                             div255(_mm_mullo_epi16(d, _mm_sub_epi16(all, a))));
    };
    for (; x + 4 <= width; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i a32 = _mm_srli_epi32(s, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero)) == 0xFFFF) continue;
        const __m128i a = div255(_mm_mullo_epi16(a32, by_fade));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(to + x),
            _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero),
                                  _mm_unpacklo_epi32(a16, a16)),
                             half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                  _mm_unpackhi_epi32(a16, a16))));
    }
#endif
    for (; x < width; ++x) to[x] = faded(from[x], to[x], fade);
}

void blend_row_sse2(const uint32_t* from, uint32_t* to, int width) {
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

#if defined(__x86_64__)
// The wider lanes work as SSE2's do, within each 128-bit part: a pixel's alpha is spread
// over its channels' 16-bit lanes by a byte shuffle, the alpha lane taking 255 instead.
// The shuffle's words for pixel 0 to 3 of a part; a byte 0xFF there gives a zero.
constexpr int alpha_of_0 = static_cast<int>(0xFF03FF03u),
              alpha_of_1 = static_cast<int>(0xFF07FF07u);
constexpr int alpha_of_2 = static_cast<int>(0xFF0BFF0Bu),
              alpha_of_3 = static_cast<int>(0xFF0FFF0Fu);

__attribute__((target("avx2"))) __m256i blend_half_avx2(__m256i s, __m256i d, __m256i a) {
    const __m256i all = _mm256_set1_epi16(255);
    const __m256i by = _mm256_blend_epi16(a, all, 0x88);
    const __m256i shows = _mm256_srli_epi16(_mm256_mullo_epi16(s, by), 8);
    const __m256i stays = _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(all, a)), 8);
    return _mm256_add_epi16(shows, stays);
}

__attribute__((target("avx2"))) void blend_row_avx2(const uint32_t* from, uint32_t* to, int width) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(255);
    const __m256i low_alpha = _mm256_set_epi32(alpha_of_1, alpha_of_1, alpha_of_0, alpha_of_0,
                                               alpha_of_1, alpha_of_1, alpha_of_0, alpha_of_0);
    const __m256i high_alpha = _mm256_set_epi32(alpha_of_3, alpha_of_3, alpha_of_2, alpha_of_2,
                                                alpha_of_3, alpha_of_3, alpha_of_2, alpha_of_2);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i a32 = _mm256_srli_epi32(s, 24);
        const __m256i clear = _mm256_cmpeq_epi32(a32, zero);
        const __m256i opaque = _mm256_cmpeq_epi32(a32, full);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
        __m256i out = _mm256_packus_epi16(
            blend_half_avx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero),
                            _mm256_shuffle_epi8(s, low_alpha)),
            blend_half_avx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero),
                            _mm256_shuffle_epi8(s, high_alpha)));
        out = _mm256_blendv_epi8(out, d, clear);
        out = _mm256_blendv_epi8(out, s, opaque);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), out);
    }
    // SSE2's encoding runs slowly while the upper halves are in use.
    _mm256_zeroupper();
    blend_row_sse2(from + x, to + x, width - x);
}

__attribute__((target("avx2"))) __m256i div255_avx2(__m256i v) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}

__attribute__((target("avx2"))) __m256i fade_half_avx2(__m256i s, __m256i d, __m256i a,
                                                       __m256i fade) {
    const __m256i by = _mm256_blend_epi16(a, fade, 0x88);
    return _mm256_add_epi16(
        div255_avx2(_mm256_mullo_epi16(s, by)),
        div255_avx2(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
}

// The faded copy is rare beside the plain one (a text or picture fading), so it has no
// AVX-512 loop of its own.
__attribute__((target("avx2"))) void fade_row_avx2(const uint32_t* from, uint32_t* to, int width,
                                                   uint32_t fade) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i by_fade = _mm256_set1_epi32(static_cast<int>(fade));
    const __m256i fade16 = _mm256_set1_epi16(static_cast<short>(fade));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i a32 = _mm256_srli_epi32(s, 24);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a32, zero)) == -1) continue;
        const __m256i a = div255_avx2(_mm256_mullo_epi16(a32, by_fade));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
        const __m256i a16 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(to + x),
            _mm256_packus_epi16(
                fade_half_avx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero),
                               _mm256_unpacklo_epi32(a16, a16), fade16),
                fade_half_avx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero),
                               _mm256_unpackhi_epi32(a16, a16), fade16)));
    }
    // SSE2's encoding runs slowly while the upper halves are in use.
    _mm256_zeroupper();
    fade_row_sse2(from + x, to + x, width - x, fade);
}

__attribute__((target("avx512bw"))) __m512i blend_half_avx512(__m512i s, __m512i d, __m512i a) {
    const __m512i all = _mm512_set1_epi16(255);
    const __m512i by = _mm512_mask_mov_epi16(a, 0x88888888u, all);
    const __m512i shows = _mm512_srli_epi16(_mm512_mullo_epi16(s, by), 8);
    const __m512i stays = _mm512_srli_epi16(_mm512_mullo_epi16(d, _mm512_sub_epi16(all, a)), 8);
    return _mm512_add_epi16(shows, stays);
}

__attribute__((target("avx512bw"))) void blend_row_avx512(const uint32_t* from, uint32_t* to,
                                                          int width) {
    const __m512i zero = _mm512_setzero_si512();
    // Clear below alpha 1, covering from alpha 255: compared whole, as unsigned pixels.
    const __m512i some = _mm512_set1_epi32(0x01000000);
    const __m512i full = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    const __m512i low_alpha = _mm512_set4_epi32(alpha_of_1, alpha_of_1, alpha_of_0, alpha_of_0);
    const __m512i high_alpha = _mm512_set4_epi32(alpha_of_3, alpha_of_3, alpha_of_2, alpha_of_2);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m512i s = _mm512_loadu_si512(from + x);
        const __mmask16 clear = _mm512_cmplt_epu32_mask(s, some);
        const __mmask16 opaque = _mm512_cmpge_epu32_mask(s, full);
        if (clear == 0xFFFF) continue;
        if (opaque == 0xFFFF) {
            _mm512_storeu_si512(to + x, s);
            continue;
        }
        const __m512i d = _mm512_loadu_si512(to + x);
        __m512i out = _mm512_packus_epi16(
            blend_half_avx512(_mm512_unpacklo_epi8(s, zero), _mm512_unpacklo_epi8(d, zero),
                              _mm512_shuffle_epi8(s, low_alpha)),
            blend_half_avx512(_mm512_unpackhi_epi8(s, zero), _mm512_unpackhi_epi8(d, zero),
                              _mm512_shuffle_epi8(s, high_alpha)));
        out = _mm512_mask_mov_epi32(out, clear, d);
        out = _mm512_mask_mov_epi32(out, opaque, s);
        _mm512_storeu_si512(to + x, out);
    }
    blend_row_avx2(from + x, to + x, width - x);
}
#endif

using BlendRow = void (*)(const uint32_t*, uint32_t*, int);

BlendRow blend_row(Lanes lanes) {
#if defined(__x86_64__)
    if (lanes == Lanes::Avx512) return blend_row_avx512;
    if (lanes == Lanes::Avx2) return blend_row_avx2;
#endif
    return blend_row_sse2;
}

using FadeRow = void (*)(const uint32_t*, uint32_t*, int, uint32_t);

FadeRow fade_row(Lanes lanes) {
#if defined(__x86_64__)
    if (lanes != Lanes::Sse2) return fade_row_avx2;
#endif
    return fade_row_sse2;
}

}  // namespace

bool frame_copy(SDL_Surface& frame, SDL_Point at, PixelRows from, int width, int height, bool blend,
                Uint8 fade, Lanes lanes) {
    // A window's frame may keep no alpha (RGB888): the same layout, its top byte unread.
    const Uint32 format = frame.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    if (!has_lanes(lanes) || (!blend && fade != 255)) return false;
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
    const BlendRow blend_with = blend_row(lanes);
    const FadeRow fade_with = fade_row(lanes);
    const auto bytes = static_cast<size_t>(part.w) * 4;
    for (int y = 0; y < part.h; ++y, source += from.pitch, target += frame.pitch) {
        const auto* from_row = reinterpret_cast<const uint32_t*>(source);
        auto* to_row = reinterpret_cast<uint32_t*>(target);
        if (blend && fade != 255)
            fade_with(from_row, to_row, part.w, fade);
        else if (blend)
            blend_with(from_row, to_row, part.w);
        else {
            // A wide picture's next row lies a page or more away, where the processor does
            // not look ahead by itself; asked for now, it is in the cache when copied.
            if (y + 1 < part.h)
                for (size_t b = 0; b < bytes; b += 64)
                    __builtin_prefetch(source + from.pitch + b, 0);
            std::memcpy(target, source, bytes);
        }
    }
    if (SDL_MUSTLOCK(&frame)) SDL_UnlockSurface(&frame);
    return true;
}

}  // namespace eng::sdl
