#include "engine/sdl/frame_scale.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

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

/// `p` (ARGB) with each channel multiplied by `tint`'s, as SDL modulates a copy.
uint32_t modulated(uint32_t p, SDL_Color tint) {
    const auto channel = [p](int shift, Uint8 by) {
        return ((p >> shift & 0xFF) * by / 255) << shift;
    };
    return channel(24, tint.a) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

}  // namespace

bool frame_scale(SDL_Surface& frame, SDL_Rect to, PixelRows from, int width, int height, bool blend,
                 SDL_Color tint) {
    const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool tinted = coloured || tint.a != 255;
    // Its own size, only faded: frame_copy fades as it blends, many pixels at a time.
    if (to.w == width && to.h == height && !coloured && (blend || !tinted))
        return frame_copy(frame, {to.x, to.y}, from, width, height, blend, tint.a);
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
    const bool gather = tinted || runs.size() * min_run > static_cast<size_t>(part.w);
    if (gather) row.resize(static_cast<size_t>(part.w));
    int gathered = -1;  // the source row `row` holds
    for (int y = part.y; y < part.y + part.h; ++y) {
        const int source_y = under_centre(y - to.y, to.h, height);
        const auto* source =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from.pixels) +
                                              static_cast<ptrdiff_t>(source_y) * from.pitch);
        if (!gather) {
            for (const Run& r : runs)
                if (!frame_copy(frame, {part.x + r.at, y}, {source + r.from, 0}, r.length, 1,
                                blend))
                    return false;
            continue;
        }
        if (source_y != gathered) {
            for (const Run& r : runs) std::copy_n(source + r.from, r.length, row.begin() + r.at);
            if (tinted)
                for (uint32_t& p : row) p = modulated(p, tint);
            gathered = source_y;
        }
        if (!frame_copy(frame, {part.x, y}, {row.data(), 0}, part.w, 1, blend)) return false;
    }
    return true;
}

}  // namespace eng::sdl
