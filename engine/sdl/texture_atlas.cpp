/*
 * Copies small ARGB8888 surfaces into cells of shared texture pages and falls back to separate
 * textures for what does not fit. A request goes through to_cached_texture to place, which finds a
 * cell through room_for, uploads the bordered pixels and returns an entry pointing at the page.
 * Each page carries the frame it was last drawn in, which picks the one to empty, and a generation
 * number, which tells older entries that their pixels are gone.
 */
#include "engine/sdl/texture_atlas.hpp"

#include <algorithm>

namespace eng::sdl {

namespace {

constexpr int border = 1;  ///< repeated edge pixels around each entry

/// `s`'s pixels with its edges repeated `border` pixels outward.
std::vector<Uint32> extruded(const SDL_Surface& s) {
    // Clamping the source position repeats the edges: for a surface 3 wide, cell columns 0 to 4
    // read source columns 0, 0, 1, 2, 2. Corners repeat in both directions. The surface must not
    // be empty.
    const int w = s.w + 2 * border, h = s.h + 2 * border;
    std::vector<Uint32> cell(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s.pixels) + std::clamp(y - border, 0, s.h - 1) * s.pitch);
        for (int x = 0; x < w; ++x)
            cell[static_cast<size_t>(y * w + x)] = row[std::clamp(x - border, 0, s.w - 1)];
    }
    return cell;
}

void blend_linearly(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

// Limits that the renderer reports as 0, or cannot report, leave the requested page size as it is.
TextureAtlas::TextureAtlas(SDL_Renderer* renderer, AtlasShape shape)
    : renderer_(renderer), shape_(shape) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0)
            shape_.page_side = std::min(shape_.page_side, info.max_texture_width);
        if (info.max_texture_height > 0)
            shape_.page_side = std::min(shape_.page_side, info.max_texture_height);
    }
    // Leaves room for the border on both sides: a page of 1024 takes pictures of up to 1022.
    shape_.largest = std::min(shape_.largest, shape_.page_side - 2 * border);
    // room_for picks a page to empty once the limit is reached, which needs at least one page to
    // exist.
    shape_.max_pages = std::max(1, shape_.max_pages);
}

std::optional<CachedTexture> TextureAtlas::place(const SDL_Surface& surface) {
    if (surface.w > shape_.largest || surface.h > shape_.largest || surface.w <= 0 ||
        surface.h <= 0 || surface.format->format != SDL_PIXELFORMAT_ARGB8888)
        return std::nullopt;
    const int width = surface.w + 2 * border, height = surface.h + 2 * border;
    ShelfPacker::Spot at{};
    Page* page = room_for(width, height, at);
    if (!page) return std::nullopt;
    const std::vector<Uint32> cell = extruded(surface);
    const SDL_Rect area{at.x, at.y, width, height};
    if (SDL_UpdateTexture(page->shared.texture.get(), &area, cell.data(),
                          width * static_cast<int>(sizeof(Uint32))) != 0)
        return std::nullopt;
    // Counts as drawn from the start, so a page just filled is not the next to be emptied while
    // others have been idle longer.
    page->shared.last_drawn = frame_;
    CachedTexture entry;
    entry.page = &page->shared;
    // The page's number at this moment; emptying the page raises it, and the two no longer match.
    entry.generation = page->shared.generation;
    // The entry names the picture itself, inside its border.
    entry.x = at.x + border;
    entry.y = at.y + border;
    entry.width = surface.w;
    entry.height = surface.h;
    return entry;
}

TextureAtlas::Page* TextureAtlas::room_for(int width, int height, ShelfPacker::Spot& at) {
    for (const auto& page : pages_)
        if (auto spot = page->shelves.place(width, height)) {
            at = *spot;
            return page.get();
        }
    Page* page = nullptr;
    if (static_cast<int>(pages_.size()) < shape_.max_pages) {
        Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, shape_.page_side,
                                          shape_.page_side));
        // The caller then falls back to a texture of its own.
        if (!texture) return nullptr;
        blend_linearly(texture.get());
        pages_.push_back(
            std::make_unique<Page>(Page{{std::move(texture)}, ShelfPacker(shape_.page_side)}));
        page = pages_.back().get();
    } else {
        // Among pages last drawn in frames 7, 5 and 5 this takes the second, the first of the
        // equals.
        page = std::min_element(pages_.begin(), pages_.end(), [](const auto& a, const auto& b) {
                   return a->shared.last_drawn < b->shared.last_drawn;
               })->get();
        // Must go with clearing the shelves: otherwise old entries would still look valid while
        // new pictures overwrite their cells.
        ++page->shared.generation;
        page->shelves.clear();
    }
    const auto spot = page->shelves.place(width, height);
    if (!spot) return nullptr;
    at = *spot;
    return page;
}

CachedTexture to_cached_texture(SDL_Renderer* renderer, TextureAtlas* atlas, SDL_Surface& surface) {
    if (atlas)
        if (auto placed = atlas->place(surface)) return std::move(*placed);
    CachedTexture own;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // There a streaming texture's lock hands out its very pixels, which the painter
        // copies into the frame itself.
        own.owned.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h));
        // SDL returns nonzero on failure, and a texture without its pixels is dropped rather than
        // drawn.
        if (own.owned && SDL_UpdateTexture(own.owned.get(), nullptr, surface.pixels, surface.pitch))
            own.owned.reset();
    } else {
        own.owned.reset(SDL_CreateTextureFromSurface(renderer, &surface));
    }
    if (!own.owned) return {};
    blend_linearly(own.owned.get());
    own.width = surface.w;
    own.height = surface.h;
    return own;
}

}  // namespace eng::sdl
