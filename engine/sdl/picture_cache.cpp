#include "engine/sdl/picture_cache.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/render/picture_size.hpp"
#include "engine/scene/assets.hpp"

namespace eng::sdl {

namespace {
constexpr size_t picture_budget = size_t{256} << 20;
constexpr size_t max_pictures = 4096;
constexpr int max_raster = 4096;

Surface rasterise_svg(const std::filesystem::path& file, int width) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    Surface s(IMG_LoadSizedSVG_RW(rw, width, 0));
    SDL_RWclose(rw);
    return s;
}

/// `s` cropped or padded to exactly `width` x `height` (a pixel at most, from rounding).
Surface fitted(Surface s, int width, int height) {
    if (!s || (s->w == width && s->h == height)) return s;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return s;
    SDL_FillRect(out.get(), nullptr, 0);
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s.get(), nullptr, out.get(), nullptr);
    return out;
}
void flip(SDL_Surface* s, bool x, bool y) {
    auto row = [s](int r) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + r * s->pitch);
    };
    if (x)
        for (int r = 0; r < s->h; ++r) std::reverse(row(r), row(r) + s->w);
    if (y)
        for (int top = 0, bottom = s->h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(row(top), row(top) + s->w, row(bottom));
}
}  // namespace

int raster_size_step(float pixels) {
    if (!(pixels > 16)) return std::max(1, static_cast<int>(std::ceil(pixels)));
    constexpr double steps = 12;
    const double k = std::ceil(std::log2(pixels) * steps - 1e-9);
    return std::min(max_raster, static_cast<int>(std::ceil(std::exp2(k / steps) - 1e-6)));
}

size_t PictureCache::KeyHash::operator()(const Key& k) const {
    const int flips = int{k.flip_x} | int{k.flip_y} << 1;
    return std::hash<std::string>()(k.name) ^
           (std::hash<int>()((k.width * 8191 + k.height) * 4 + flips) * 31);
}

PictureCache::PictureCache(SDL_Renderer* renderer, RenderStats& stats, TextureAtlas* atlas)
    : renderer_(renderer), stats_(stats), atlas_(atlas), textures_(picture_budget, max_pictures) {}

void PictureCache::clear() {
    textures_.clear();
    sources_.clear();
}

PictureCache::Source* PictureCache::source(const std::string& name, const Assets& assets) {
    auto it = sources_.find(name);
    if (it == sources_.end()) {
        std::optional<Source> found;
        if (auto file = assets.file("picture", name)) {
            const auto natural = picture_file_size(*file);
            found = Source{
                *file, file->extension() == ".svg", natural ? natural->x / natural->y : 0, {}};
        } else {
            // The same key as the draw-list builder's, so a missing picture is reported once.
            log_once("picture.missing." + name, "no picture named \"" + name + "\"");
        }
        it = sources_.emplace(name, std::move(found)).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool PictureCache::held(Source& source, const Key& exact) {
    auto& recent = source.recent;
    std::erase_if(recent, [this](const Source::Seen& s) { return s.frame < frame_ - 1; });
    for (Source::Seen& s : recent)
        if (s.width == exact.width && s.height == exact.height && s.flip_x == exact.flip_x &&
            s.flip_y == exact.flip_y) {
            const bool last_frame = s.frame == frame_ - 1;
            s.frame = frame_;
            return last_frame;
        }
    recent.push_back({exact.width, exact.height, exact.flip_x, exact.flip_y, frame_});
    return false;
}

const CachedTexture* PictureCache::get(const std::string& name, const Assets& assets, int width,
                                       int height, bool flip_x, bool flip_y) {
    Source* src = source(name, assets);
    if (!src) return nullptr;
    if (!src->svg) return made({name, 0, 0, flip_x, flip_y}, *src);
    width = std::clamp(width, 1, max_raster);
    height = std::clamp(height, 1, max_raster);
    const Key exact{name, width, height, flip_x, flip_y};
    if (const CachedTexture* hit = textures_.find(exact)) return hit->texture() ? hit : nullptr;
    if (held(*src, exact)) return made(exact, *src);
    // Covering the rectangle: by its width, or by its height when it is taller than the
    // picture, since SVG keeps its shape when rasterised.
    const float aspect = src->aspect > 0 ? src->aspect : 1;
    const float cover = std::max(static_cast<float>(width), static_cast<float>(height) * aspect);
    const float widest = max_raster * std::min(aspect, 1.f);
    return made({name, raster_size_step(std::min(cover, widest)), 0, flip_x, flip_y}, *src);
}

const CachedTexture* PictureCache::made(const Key& key, const Source& source) {
    if (const CachedTexture* hit = textures_.find(key)) return hit->texture() ? hit : nullptr;
    ++stats_.picture_loads;
    Surface surface = read(key, source);
    if (!surface)
        log_once("picture-read:" + key.name,
                 "picture " + source.file.string() + " not readable: " + IMG_GetError());
    const CachedTexture& entry = textures_.insert(key, to_texture(key, std::move(surface)));
    return entry.texture() ? &entry : nullptr;
}

Surface PictureCache::read(const Key& key, const Source& source) {
    if (!source.svg) return Surface(IMG_Load(source.file.c_str()));
    if (key.height == 0) return rasterise_svg(source.file, key.width);
    // An exact size of the picture's own shape is drawn pixel for pixel; a stretched one
    // is rasterised to cover and scaled when drawn.
    const float aspect = source.aspect > 0 ? source.aspect : 1;
    const float natural_height = static_cast<float>(key.width) / aspect;
    if (std::abs(natural_height - static_cast<float>(key.height)) <= 1)
        return fitted(rasterise_svg(source.file, key.width), key.width, key.height);
    const float cover = std::max(static_cast<float>(key.width), key.height * aspect);
    return rasterise_svg(source.file, std::min(max_raster, static_cast<int>(std::ceil(cover))));
}

CachedTexture PictureCache::to_texture(const Key& key, Surface surface) {
    if (!surface) return {};
    // One pixel format for every texture: the software renderer's blits are fastest
    // between equal formats, and GPU renderers take this one natively.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return {};
    flip(surface.get(), key.flip_x, key.flip_y);
    CachedTexture made = to_cached_texture(renderer_, atlas_, *surface);
    if (!made.texture())
        log_once("picture-texture:" + key.name,
                 "picture " + key.name + " not made into a texture: " + SDL_GetError());
    return made;
}

}  // namespace eng::sdl
