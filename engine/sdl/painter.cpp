#include "engine/sdl/painter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/sdl/blend_fill.hpp"
#include "engine/sdl/fill_geometry.hpp"
#include "engine/sdl/frame_scale.hpp"
#include "engine/sdl/sdl_color.hpp"

namespace eng::sdl {

namespace {

bool software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

CachedTexture make_white(SDL_Renderer* renderer, TextureAtlas* atlas) {
    constexpr int side = 4;
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return {};
    SDL_FillRect(s.get(), nullptr, 0xFFFFFFFF);
    CachedTexture white = to_cached_texture(renderer, atlas, *s);
    if (!white.texture()) log_error("the renderer cannot make textures: {}", SDL_GetError());
    white.opaque = true;
    return white;
}

Rect snapped(const Rect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

/// Where `s` is drawn: an unturned sprite sits on whole pixels, so that a picture
/// rasterised at its drawn size is copied pixel for pixel.
Rect placed(const DrawSprite& s) {
    return s.rotation == 0 ? snapped(s.dst) : s.dst;
}

bool shows_nothing(const DrawSprite& s) {
    return s.color.a <= 0 || (s.fill != FillMethod::None && s.fill_amount <= 0);
}

/// The part `shown` (of the unit square) of `r`.
SDL_FRect cut(const Rect& r, const UnitRect& shown) {
    return {r.x + shown.x0 * r.w, r.y + shown.y0 * r.h, (shown.x1 - shown.x0) * r.w,
            (shown.y1 - shown.y0) * r.h};
}

/// The ARGB colour `argb` tinted by `tint`, as SDL modulates a copy.
SDL_Color modulated(uint32_t argb, SDL_Color tint) {
    const auto channel = [](uint32_t c, Uint8 by) {
        return static_cast<Uint8>((c & 0xFF) * by / 255);
    };
    return {channel(argb >> 16, tint.r), channel(argb >> 8, tint.g), channel(argb, tint.b),
            channel(argb >> 24, tint.a)};
}

/// What the pictures of `list` are and where: equal for two frames that show the same
/// pictures at the same places and sizes.
size_t pictures_shown(const DrawList& list) {
    size_t h = list.commands.size();
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15 + (h << 6) + (h >> 2); };
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawCommand::Kind::Sprite || c.sprite.picture.empty()) continue;
        const DrawSprite& s = c.sprite;
        mix(std::hash<std::string>()(s.picture));
        for (const float v : {s.dst.x, s.dst.y, s.dst.w, s.dst.h}) mix(std::hash<float>()(v));
        mix(size_t{s.flip_x} | size_t{s.flip_y} << 1);
    }
    return h;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, RenderStats& stats, AtlasShape atlas, SDL_Surface* frame)
    : renderer_(renderer),
      frame_(frame),
      atlas_(software(renderer) ? std::nullopt
                                : std::optional<TextureAtlas>(std::in_place, renderer, atlas)),
      white_(make_white(renderer, atlas_ ? &*atlas_ : nullptr)),
      pictures_(renderer, stats, atlas_ ? &*atlas_ : nullptr),
      stats_(stats),
      texts_(renderer, stats, atlas_ ? &*atlas_ : nullptr) {
    // A GPU tints, fades and turns for nothing, and switching targets would cost it.
    if (!atlas_) bakery_.emplace(stats);
}

SDL_Surface* Painter::software_frame() {
    if (!bakery_) return nullptr;
    if (frame_) return frame_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

const CachedTexture& Painter::white() {
    if (white_.stale()) white_ = make_white(renderer_, &*atlas_);
    return white_;
}

SDL_Texture* Painter::source(const CachedTexture& from) {
    if (atlas_) atlas_->drawn(from);
    return from.texture();
}

PictureCache::Choice Painter::picture_of(const DrawSprite& s, const Rect& dst) {
    PictureCache::Choice p =
        pictures_.get(s.picture, *assets_, static_cast<int>(std::lround(dst.w)),
                      static_cast<int>(std::lround(dst.h)), s.flip_x, s.flip_y);
    if (p.texture && !p.texture->texture()) p = {};
    return p;
}

void Painter::draw(const DrawList& list, const Assets& assets, Rasters rasters) {
    if (assets_ != &assets) {
        pictures_.clear();
        if (bakery_) bakery_->clear();
        assets_ = &assets;
    }
    const size_t shown = pictures_shown(list);
    pictures_.begin_frame(shown == shown_);
    shown_ = shown;
    if (rasters == Rasters::Complete) {
        for (const DrawCommand& c : list.commands)
            if (c.kind == DrawCommand::Kind::Sprite && !c.sprite.picture.empty() &&
                !shows_nothing(c.sprite))
                picture_of(c.sprite, placed(c.sprite));
        pictures_.finish_pending();
    } else {
        // Made ahead on the workers, so that they are ready once shown.
        for (const DrawSprite& s : list.upcoming)
            if (!s.picture.empty()) picture_of(s, placed(s));
    }
    if (!covered(list)) clear(to_sdl(list.clear));
    if (atlas_) atlas_->begin_frame();
    if (bakery_) bakery_->begin_frame();
    stats_.smallest_text = RenderStats{}.smallest_text;
    stats_.smallest_text_command = -1;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::Sprite)
            sprite(c.sprite);
        else
            text(c.text, static_cast<int>(i));
    }
}

void Painter::clear(SDL_Color colour) {
    // SDL's clear writes past the cache, and the frame's first copies would read it back.
    if (SDL_Surface* frame = software_frame(); frame && !SDL_GetRenderTarget(renderer_)) {
        SDL_RenderFlush(renderer_);
        if (solid_fill(*frame, {0, 0, frame->w, frame->h}, colour)) return;
    }
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

bool Painter::covered(const DrawList& list) {
    // A GPU clears for nothing; in software a clear is a pass over every pixel.
    if (!bakery_ || list.commands.empty()) return false;
    const DrawCommand& first = list.commands.front();
    const DrawSprite& s = first.sprite;
    if (first.kind != DrawCommand::Kind::Sprite || s.picture.empty() || s.rotation != 0 ||
        s.fill != FillMethod::None || s.color.r < 1 || s.color.g < 1 || s.color.b < 1 ||
        s.color.a < 1)
        return false;
    const Rect dst = placed(s);
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || dst.x > 0 || dst.y > 0 ||
        dst.x + dst.w < static_cast<float>(width) || dst.y + dst.h < static_cast<float>(height))
        return false;
    const CachedTexture* picture = picture_of(s, dst).texture;
    return picture && picture->opaque;
}

void Painter::sprite(const DrawSprite& s) {
    if (shows_nothing(s)) return;
    const Rect dst = placed(s);
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color tint = to_sdl(s.color);
    if (bakery_ && baked(s, dst, tint)) return;
    sprite_at(s, dst, tint, SDL_BLENDMODE_BLEND);
}

void Painter::sprite_at(const DrawSprite& s, const Rect& dst, SDL_Color tint, SDL_BlendMode blend) {
    const auto picture = [&]() -> const CachedTexture* {
        if (s.picture.empty()) return white().texture() ? &white_ : nullptr;
        return picture_of(s, dst).texture;
    };
    if (s.rotation == 0 && (s.fill != FillMethod::Radial360 || s.fill_amount >= 1)) {
        const UnitRect shown = linear_fill(s.fill, s.fill_origin, s.fill_amount);
        if (s.picture.empty()) solid(dst, shown, tint, blend);
        // Software only: a GPU stretches and blends a copy for nothing.
        else if (const CachedTexture* p = picture(); p && p->uniform && bakery_)
            solid(dst, shown, modulated(*p->uniform, tint), blend);
        else if (p)
            copy(*p, dst, shown, tint, blend);
        return;
    }
    if (const CachedTexture* p = picture())
        triangles(*p, fill_fan(s.fill, s.fill_origin, s.fill_amount, s.fill_clockwise), dst,
                  s.rotation, tint, blend);
}

bool Painter::baked(const DrawSprite& s, const Rect& dst, SDL_Color tint) {
    const bool radial = s.fill == FillMethod::Radial360 && s.fill_amount < 1;
    const bool modulated = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    // A plain picture is already a plain copy.
    if (!s.picture.empty() && !modulated && s.rotation == 0 && !radial) return false;
    // The whole pixels the sprite covers, turned about its centre.
    const double r = s.rotation * std::numbers::pi / 180;
    const double half_w = (std::abs(dst.w * std::cos(r)) + std::abs(dst.h * std::sin(r))) / 2;
    const double half_h = (std::abs(dst.w * std::sin(r)) + std::abs(dst.h * std::cos(r))) / 2;
    const double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0;
    const int x0 = static_cast<int>(std::floor(cx - half_w));
    const int y0 = static_cast<int>(std::floor(cy - half_h));
    const int width = static_cast<int>(std::ceil(cx + half_w)) - x0;
    const int height = static_cast<int>(std::ceil(cy + half_h)) - y0;
    const Rect placed{dst.x - static_cast<float>(x0), dst.y - static_cast<float>(y0), dst.w, dst.h};
    const SpriteBakery::Look look{
        s.picture,
        static_cast<int>(std::lround(dst.w)),
        static_cast<int>(std::lround(dst.h)),
        s.flip_x,
        s.flip_y,
        static_cast<uint32_t>(tint.r << 24 | tint.g << 16 | tint.b << 8 | tint.a),
        s.rotation,
        s.fill,
        s.fill_origin,
        s.fill_amount,
        s.fill_clockwise,
        placed.x,
        placed.y};
    const CachedTexture* texture = bakery_->find(look);
    if (!texture) {
        if (!bakery_->held(look)) return false;
        // Baked from a step or a stand-in, the sprite would keep those pixels once at rest.
        if (!s.picture.empty() && !picture_of(s, dst).settled) return false;
        // Straight alpha throughout: the sprite's own pixels, tint and fade multiplied in,
        // replace the transparent ones beneath, to be blended when copied.
        const Texture target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, width, height));
        if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) return false;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        sprite_at(s, placed, tint, SDL_BLENDMODE_NONE);
        // Read back into a texture of the kind the frame copies itself.
        const Surface pixels(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        const bool read =
            pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           pixels->pixels, pixels->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
        if (!read) return false;
        CachedTexture made = to_cached_texture(renderer_, nullptr, *pixels);
        if (!made.texture()) return false;
        made.opaque = s.picture.empty() && tint.a == 255 && s.rotation == 0 && !radial &&
                      s.fill == FillMethod::None;
        texture = &bakery_->add(look, std::move(made));
    }
    put(*texture, {0, 0, width, height},
        {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(width),
         static_cast<float>(height)},
        {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    return true;
}

void Painter::solid(const Rect& dst, const UnitRect& shown, SDL_Color tint, SDL_BlendMode blend) {
    // From the atlas, a solid rectangle joins the pictures' batch instead of breaking it.
    if (atlas_ && white().texture()) {
        put(white_, {0, 0, white_.width, white_.height}, cut(dst, shown), tint, blend);
        return;
    }
    const SDL_FRect part = cut(dst, shown);
    // SDL's fill goes a channel at a time when blended, and past the cache when not.
    const bool blended = blend == SDL_BLENDMODE_BLEND && tint.a < 255;
    if ((blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_NONE) &&
        !SDL_GetRenderTarget(renderer_)) {
        if (SDL_Surface* frame = software_frame()) {
            // Whole pixels as SDL's own fill takes them; what it has queued goes first.
            SDL_RenderFlush(renderer_);
            const SDL_Rect area{static_cast<int>(part.x), static_cast<int>(part.y),
                                std::max(static_cast<int>(part.w), 1),
                                std::max(static_cast<int>(part.h), 1)};
            if (blended ? blend_fill(*frame, area, tint) : solid_fill(*frame, area, tint)) return;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : blend);
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer_, &part);
}

void Painter::copy(const CachedTexture& picture, const Rect& dst, const UnitRect& shown,
                   SDL_Color tint, SDL_BlendMode blend) {
    // The fill cuts the drawn rectangle and the (already flipped) picture alike, both on
    // whole pixels: a picture rasterised at its drawn size stays a copy pixel for pixel.
    const auto edge = [](float from, float side, float at) {
        return static_cast<int>(std::lround(from + at * side));
    };
    const auto tw = static_cast<float>(picture.width), th = static_cast<float>(picture.height);
    const int sx = edge(0, tw, shown.x0), sy = edge(0, th, shown.y0);
    const SDL_Rect src{sx, sy, edge(0, tw, shown.x1) - sx, edge(0, th, shown.y1) - sy};
    if (src.w <= 0 || src.h <= 0) return;
    const int dx = edge(dst.x, dst.w, shown.x0), dy = edge(dst.y, dst.h, shown.y0);
    const SDL_FRect part{static_cast<float>(dx), static_cast<float>(dy),
                         static_cast<float>(edge(dst.x, dst.w, shown.x1) - dx),
                         static_cast<float>(edge(dst.y, dst.h, shown.y1) - dy)};
    put(picture, src, part, tint, blend);
}

void Painter::put(const CachedTexture& from, const SDL_Rect& area, const SDL_FRect& dst,
                  SDL_Color tint, SDL_BlendMode blend) {
    // A page's modulation and blending are set for every draw, since others share it; SDL
    // takes them with each queued draw.
    SDL_Texture* texture = source(from);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // An opaque picture at full alpha covers what is beneath: blending it would change
    // nothing and, in software, cost most of the frame.
    if (blend == SDL_BLENDMODE_BLEND && from.opaque && tint.a == 255) blend = SDL_BLENDMODE_NONE;
    if (copied_into_frame(texture, area, dst, tint, blend)) return;
    SDL_SetTextureBlendMode(texture, blend);
    const SDL_Rect src{from.x + area.x, from.y + area.y, area.w, area.h};
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

bool Painter::copied_into_frame(SDL_Texture* texture, const SDL_Rect& area, const SDL_FRect& dst,
                                SDL_Color tint, SDL_BlendMode blend) {
    // Whole pixels only; another size is scaled and a colour or fade modulated, as SDL would.
    const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
    if (blend != SDL_BLENDMODE_BLEND && (blend != SDL_BLENDMODE_NONE || coloured || tint.a != 255))
        return false;
    if (dst.w != std::floor(dst.w) || dst.h != std::floor(dst.h) || dst.x != std::floor(dst.x) ||
        dst.y != std::floor(dst.y))
        return false;
    int access = 0;
    if (SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetRenderTarget(renderer_))
        return false;
    SDL_Surface* frame = software_frame();
    if (!frame) return false;
    // Wholly off the frame: nothing to draw, and no lock or flush either.
    if (dst.x >= static_cast<float>(frame->w) || dst.y >= static_cast<float>(frame->h) ||
        dst.x + dst.w <= 0 || dst.y + dst.h <= 0)
        return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &area, &pixels, &pitch) != 0) return false;
    // What SDL has queued lies beneath.
    SDL_RenderFlush(renderer_);
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    const bool copied = frame_scale(*frame, to, {pixels, pitch}, area.w, area.h,
                                    blend == SDL_BLENDMODE_BLEND, tint);
    SDL_UnlockTexture(texture);
    return copied;
}

void Painter::triangles(const CachedTexture& from, const std::vector<Vec2>& fan, const Rect& dst,
                        float rotation, SDL_Color tint, SDL_BlendMode blend) {
    SDL_Texture* texture = source(from);
    int texture_w = 1, texture_h = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &texture_w, &texture_h);
    // The unit square of the picture, wherever it lies within its texture.
    const auto u0 = static_cast<float>(from.x) / static_cast<float>(texture_w);
    const auto v0 = static_cast<float>(from.y) / static_cast<float>(texture_h);
    const auto u_side = static_cast<float>(from.width) / static_cast<float>(texture_w);
    const auto v_side = static_cast<float>(from.height) / static_cast<float>(texture_h);
    // Geometry takes its colour from the vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, blend);
    const double r = rotation * std::numbers::pi / 180;
    const auto cos_r = static_cast<float>(std::cos(r)), sin_r = static_cast<float>(std::sin(r));
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (Vec2 p : fan) {
        // Clockwise on screen about the rectangle's centre; the picture covers the square.
        const float dx = (p.x - 0.5f) * dst.w, dy = (p.y - 0.5f) * dst.h;
        vertices.push_back({{cx + dx * cos_r - dy * sin_r, cy + dx * sin_r + dy * cos_r},
                            tint,
                            {u0 + p.x * u_side, v0 + p.y * v_side}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Painter::text(const DrawText& t, int command) {
    if (t.color.a <= 0 || t.text.empty()) return;
    const CachedTexture& block = texts_.get(t);
    if (!block.texture()) return;
    const int column = align_column(t.align), row = align_row(t.align);
    // A line that may not wrap is drawn narrower rather than past its box.
    const float fit = !t.wrap && t.box.w > 0 && static_cast<float>(block.width) > t.box.w
                          ? t.box.w / static_cast<float>(block.width)
                          : 1.0f;
    if (t.font_size * fit < stats_.smallest_text) {
        stats_.smallest_text = t.font_size * fit;
        stats_.smallest_text_command = command;
    }
    const float width = static_cast<float>(block.width) * fit;
    const float height = static_cast<float>(block.height) * fit;
    const float free_x = t.box.w - width;
    const float free_y = t.box.h - height;
    // Whole pixels keep glyphs as sharp as they were rasterised.
    const SDL_FRect dst{std::round(t.box.x + free_x * 0.5f * column),
                        std::round(t.box.y + free_y * 0.5f * row), width, height};
    put(block, {0, 0, block.width, block.height}, dst, {255, 255, 255, to_byte(t.color.a)},
        SDL_BLENDMODE_BLEND);
}

}  // namespace eng::sdl
