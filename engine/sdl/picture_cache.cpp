#include "engine/sdl/picture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/render/picture_size.hpp"
#include "engine/scene/assets.hpp"

namespace eng::sdl {

namespace {
constexpr size_t picture_budget = size_t{256} << 20;
constexpr size_t max_pictures = 4096;
constexpr int max_step = 4096;
/// Exact rasters may be larger than a step (a panorama three screens wide is drawn pixel
/// for pixel), up to what the renderer takes.
constexpr int max_exact = 8192;
/// Frames a drawn size holds before it is at rest while other pictures move. A slow tween
/// (a squash, a breath) holds each size for a frame or two; rasterising each of them would
/// keep the workers busy for a picture that never stands still.
constexpr int64_t rest_frames = 12;
/// How far a moving size may be from a size at rest to be drawn from its raster: a step.
const double step_ratio = std::exp2(1.0 / 12);

/// One pixel format for every texture: the software renderer's blits are fastest between
/// equal formats, and GPU renderers take this one natively.
Surface in_texture_format(Surface s) {
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return s;
}

Surface rasterise_svg(const std::filesystem::path& file, int width) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    Surface s(IMG_LoadSizedSVG_RW(rw, width, 0));
    SDL_RWclose(rw);
    return in_texture_format(std::move(s));
}

Uint32* row(SDL_Surface* s, int r) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + r * s->pitch);
}

/// `s` (ARGB8888) cropped or padded to exactly `width` x `height` (a pixel at most, from
/// rounding). Padding repeats the edge: a clear row would make an opaque backdrop
/// translucent, to be blended over a cleared frame.
Surface fitted(Surface s, int width, int height) {
    if (!s || (s->w == width && s->h == height)) return s;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out || s->w <= 0 || s->h <= 0) return s;
    for (int r = 0; r < height; ++r) {
        const Uint32* from = row(s.get(), std::min(r, s->h - 1));
        Uint32* to = row(out.get(), r);
        const int kept = std::min(width, s->w);
        std::copy_n(from, kept, to);
        std::fill(to + kept, to + width, from[kept - 1]);
    }
    return out;
}

/// `s` (ARGB8888) scaled linearly to `width` x `height`, as a renderer scales it when drawn;
/// as it is when SDL cannot.
Surface scaled(Surface s, int width, int height) {
    if (!s || (s->w == width && s->h == height)) return s;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out || SDL_SoftStretchLinear(s.get(), nullptr, out.get(), nullptr) != 0) return s;
    return out;
}

void flip(SDL_Surface* s, bool x, bool y) {
    if (x)
        for (int r = 0; r < s->h; ++r) std::reverse(row(s, r), row(s, r) + s->w);
    if (y)
        for (int top = 0, bottom = s->h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(row(s, top), row(s, top) + s->w, row(s, bottom));
}

/// ARGB8888: every alpha is full.
bool opaque(SDL_Surface* s) {
    for (int r = 0; r < s->h; ++r)
        if (!std::all_of(row(s, r), row(s, r) + s->w, [](Uint32 p) { return p >> 24 == 0xFF; }))
            return false;
    return true;
}

/// ARGB8888: the colour of every pixel, when they are all alike.
std::optional<uint32_t> uniform(SDL_Surface* s) {
    if (s->w <= 0 || s->h <= 0) return std::nullopt;
    const Uint32 first = row(s, 0)[0];
    for (int r = 0; r < s->h; ++r)
        if (!std::all_of(row(s, r), row(s, r) + s->w, [first](Uint32 p) { return p == first; }))
            return std::nullopt;
    return first;
}

struct Picture {
    std::filesystem::path file;
    bool svg;
    float aspect;
};

/// The picture read or rasterised for `width` x `height` (see the key), in the one pixel
/// format of every texture, flipped as asked. Touches no renderer: runs on any thread.
Raster rasterise(const Picture& p, int width, int height, bool flip_x, bool flip_y) {
    Surface s;
    bool stretched = false;
    if (!p.svg) {
        s = in_texture_format(Surface(IMG_Load(p.file.c_str())));
    } else if (height == 0) {
        s = rasterise_svg(p.file, width);
    } else {
        // An exact size of the picture's own shape is drawn pixel for pixel; a stretched one
        // is rasterised to cover, then scaled to its size once, here, rather than at every
        // draw.
        const float aspect = p.aspect > 0 ? p.aspect : 1;
        const float natural_height = static_cast<float>(width) / aspect;
        if (std::abs(natural_height - static_cast<float>(height)) <= 1) {
            s = fitted(rasterise_svg(p.file, width), width, height);
        } else {
            const float cover = std::max(static_cast<float>(width), height * aspect);
            s = rasterise_svg(p.file, std::min(max_exact, static_cast<int>(std::ceil(cover))));
            stretched = true;
        }
    }
    Raster out;
    if (stretched) s = scaled(std::move(s), width, height);
    if (!s) {
        out.error = IMG_GetError();
        return out;
    }
    flip(s.get(), flip_x, flip_y);
    out.opaque = opaque(s.get());
    out.uniform = uniform(s.get());
    out.surface = std::move(s);
    return out;
}

int texture_limit(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return max_exact;
    const int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : max_exact,
                               info.max_texture_height > 0 ? info.max_texture_height : max_exact);
    return std::clamp(limit, 1, max_exact);
}

int worker_count() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores / 2, 1u, 4u));
}

}  // namespace

int raster_size_step(float pixels) {
    if (!(pixels > 16)) return std::max(1, static_cast<int>(std::ceil(pixels)));
    constexpr double steps = 12;
    const double k = std::ceil(std::log2(pixels) * steps - 1e-9);
    return std::min(max_step, static_cast<int>(std::ceil(std::exp2(k / steps) - 1e-6)));
}

size_t PictureCache::KeyHash::operator()(const Key& k) const {
    const int flips = int{k.flip_x} | int{k.flip_y} << 1;
    return std::hash<std::string>()(k.name) ^
           (std::hash<int>()((k.width * 8191 + k.height) * 4 + flips) * 31);
}

PictureCache::PictureCache(SDL_Renderer* renderer, RenderStats& stats, TextureAtlas* atlas)
    : renderer_(renderer),
      stats_(stats),
      atlas_(atlas),
      max_raster_(texture_limit(renderer)),
      textures_(picture_budget, max_pictures),
      pool_(worker_count()) {}

void PictureCache::begin_frame(bool still) {
    ++frame_;
    still_ = still;
    collect();
}

void PictureCache::clear() {
    // Rasters still being made are dropped when they come back.
    textures_.clear();
    sources_.clear();
    pending_.clear();
    in_flight_.clear();
}

void PictureCache::finish_pending() {
    pool_.wait_idle();
    collect();
}

PictureCache::Source* PictureCache::source(const std::string& name, const Assets& assets) {
    auto it = sources_.find(name);
    if (it == sources_.end()) {
        std::optional<Source> found;
        if (auto file = assets.file("picture", name)) {
            const auto natural = picture_file_size(*file);
            found = Source{
                *file, file->extension() == ".svg", natural ? natural->x / natural->y : 0, {}, {}};
        } else {
            // The same key as the draw-list builder's, so a missing picture is reported once.
            log_once("picture.missing." + name, "no picture named \"" + name + "\"");
        }
        it = sources_.emplace(name, std::move(found)).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool PictureCache::at_rest(Source& source, const Key& exact, bool first_sight) {
    auto& recent = source.recent;
    std::erase_if(recent, [this](const Source::Seen& s) { return s.last < frame_ - 1; });
    for (Source::Seen& s : recent)
        if (s.width == exact.width && s.height == exact.height && s.flip_x == exact.flip_x &&
            s.flip_y == exact.flip_y) {
            s.last = frame_;
            const int64_t frames = frame_ - s.first + 1;
            s.rests = s.rests || frames >= rest_frames || (frames >= 2 && still_);
            return s.rests;
        }
    recent.push_back(
        {exact.width, exact.height, exact.flip_x, exact.flip_y, frame_, frame_, first_sight});
    return first_sight;
}

PictureCache::Choice PictureCache::get(const std::string& name, const Assets& assets, int width,
                                       int height, bool flip_x, bool flip_y) {
    Source* src = source(name, assets);
    if (!src) return {};
    if (!src->svg) return {wanted({name, 0, 0, flip_x, flip_y}, *src), true};
    width = std::clamp(width, 1, max_raster_);
    height = std::clamp(height, 1, max_raster_);
    const Key exact{name, width, height, flip_x, flip_y};
    // A picture met for the first time is taken to be still: one raster, at its size, kept
    // while that size holds.
    const bool first = std::none_of(src->rasters.begin(), src->rasters.end(), [&](const Key& k) {
        return k.flip_x == flip_x && k.flip_y == flip_y;
    });
    if (at_rest(*src, exact, first)) {
        if (const CachedTexture* made = wanted(exact, *src)) return {made, true};
        return {stand_in(exact, *src), false};
    }
    // Moving: scaled when drawn from its size at rest, when that is near (a squash, a
    // breath, a size a pixel off as the picture moves), else from the size step above. The
    // step covers the rectangle: by its width, or by its height when it is taller than the
    // picture, since SVG keeps its shape when rasterised.
    if (const CachedTexture* rest = resting_near(exact, *src))
        return {rest, rest->width == width && rest->height == height};
    const float aspect = src->aspect > 0 ? src->aspect : 1;
    const float cover = std::max(static_cast<float>(width), static_cast<float>(height) * aspect);
    const float widest = max_step * std::min(aspect, 1.f);
    const Key step{name, raster_size_step(std::min(cover, widest)), 0, flip_x, flip_y};
    if (const CachedTexture* made = wanted(step, *src)) return {made, false};
    return {stand_in(exact, *src), false};
}

const CachedTexture* PictureCache::wanted(const Key& key, Source& source) {
    if (const CachedTexture* hit = textures_.find(key)) return hit->texture() ? hit : nullptr;
    if (in_flight_.contains(key)) return nullptr;
    ++stats_.picture_loads;
    std::erase(source.rasters, key);
    source.rasters.push_back(key);
    const Picture picture{source.file, source.svg, source.aspect};
    if (!source.svg) {
        // A PNG is only decoded, once: not worth a round trip to a worker.
        const CachedTexture& entry = textures_.insert(
            key, to_texture(key, rasterise(picture, 0, 0, key.flip_x, key.flip_y)));
        return entry.texture() ? &entry : nullptr;
    }
    const uint64_t ticket = next_ticket_++;
    pending_.emplace(ticket, key);
    in_flight_.emplace(key, ticket);
    pool_.submit(ticket, [picture, key] {
        return rasterise(picture, key.width, key.height, key.flip_x, key.flip_y);
    });
    return nullptr;
}

const CachedTexture* PictureCache::resting_near(const Key& key, Source& source) {
    const auto off = [](int made, int asked) {
        return std::max(made, asked) / static_cast<double>(std::max(1, std::min(made, asked)));
    };
    const CachedTexture* best = nullptr;
    double best_off = step_ratio;
    for (const Key& k : source.rasters) {
        // Exact sizes only: a step is a size no picture rested at.
        if (k.height == 0 || k.flip_x != key.flip_x || k.flip_y != key.flip_y) continue;
        const double o = std::max(off(k.width, key.width), off(k.height, key.height));
        if (o > best_off || in_flight_.contains(k)) continue;
        const CachedTexture* t = textures_.find(k);
        if (!t || !t->texture()) continue;
        best = t;
        best_off = o;
    }
    return best;
}

const CachedTexture* PictureCache::stand_in(const Key& key, Source& source) {
    // The smallest raster at least as wide as asked, else the widest: sharp enough, and
    // never much more to copy than needed.
    const CachedTexture* best = nullptr;
    for (auto it = source.rasters.begin(); it != source.rasters.end();) {
        const Key& k = *it;
        if (k.flip_x != key.flip_x || k.flip_y != key.flip_y || in_flight_.contains(k)) {
            ++it;
            continue;
        }
        const CachedTexture* t = textures_.find(k);
        if (!t) {
            it = source.rasters.erase(it);  // evicted since
            continue;
        }
        ++it;
        if (!t->texture()) continue;
        const bool wide_enough = t->width >= key.width;
        const bool best_wide_enough = best && best->width >= key.width;
        if (!best || (wide_enough && (!best_wide_enough || t->width < best->width)) ||
            (!wide_enough && !best_wide_enough && t->width > best->width))
            best = t;
    }
    return best;
}

void PictureCache::collect() {
    for (auto& [ticket, raster] : pool_.take()) {
        const auto it = pending_.find(ticket);
        if (it == pending_.end()) continue;  // asked for before a clear
        const Key key = std::move(it->second);
        pending_.erase(it);
        in_flight_.erase(key);
        textures_.insert(key, to_texture(key, std::move(raster)));
    }
}

CachedTexture PictureCache::to_texture(const Key& key, Raster raster) {
    if (!raster.surface) {
        const auto found = sources_.find(key.name);
        const std::string file =
            found != sources_.end() && found->second ? found->second->file.string() : key.name;
        log_once("picture-read:" + key.name, "picture " + file + " not readable: " + raster.error);
        return {};
    }
    CachedTexture made = to_cached_texture(renderer_, atlas_, *raster.surface);
    if (!made.texture())
        log_once("picture-texture:" + key.name,
                 "picture " + key.name + " not made into a texture: " + SDL_GetError());
    made.opaque = raster.opaque;
    made.uniform = raster.uniform;
    return made;
}

}  // namespace eng::sdl
