#pragma once
// Small pictures and text blocks share a few large textures on GPU renderers: consecutive
// draws from one texture (and one blend mode) are merged by SDL's batching into one draw
// call, where a texture switch between every two of them costs the drawing thread most of
// its frame. Each entry's edge pixels are repeated one pixel outward, so that linear
// filtering at its border samples its own colours, as at the edge of a texture of its own,
// and never a neighbour's. When no page has room, the least recently drawn page is
// emptied: what lay on it reads as stale in the caches and is made again when next drawn.

#include <memory>
#include <optional>
#include <vector>

#include "engine/sdl/atlas_shape.hpp"
#include "engine/sdl/cached_texture.hpp"
#include "engine/sdl/shelf_packer.hpp"

namespace eng::sdl {

class TextureAtlas {
public:
    /// Pages no larger than the renderer's textures may be.
    TextureAtlas(SDL_Renderer* renderer, AtlasShape shape);

    void begin_frame() { ++frame_; }
    /// An ARGB8888 `surface` copied onto a page; none when it is too large for one or the
    /// renderer fails.
    std::optional<CachedTexture> place(const SDL_Surface& surface);
    /// Keeps the page `entry` lies on from being emptied soon.
    void drawn(const CachedTexture& entry) {
        if (entry.page) entry.page->last_drawn = frame_;
    }

private:
    struct Page {
        AtlasPage shared;
        ShelfPacker shelves;
    };

    /// A page with a free `width` x `height` cell at `at`: the first with room, a new one,
    /// or the least recently drawn, emptied.
    Page* room_for(int width, int height, ShelfPacker::Spot& at);

    SDL_Renderer* renderer_;
    AtlasShape shape_;
    int64_t frame_ = 0;
    std::vector<std::unique_ptr<Page>> pages_;  ///< entries point at their page: never moved
};

/// `surface` (ARGB8888) ready to draw, blended and filtered linearly: on a page of `atlas`
/// when there is one and it fits, else as a texture of its own; no texture when the renderer
/// fails.
CachedTexture to_cached_texture(SDL_Renderer* renderer, TextureAtlas* atlas, SDL_Surface& surface);

}  // namespace eng::sdl
