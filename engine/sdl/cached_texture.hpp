#pragma once
// What a rasterised picture or text block is drawn from: a texture of its own, or a place
// on a page shared with others (engine/sdl/texture_atlas.hpp).

#include <cstdint>
#include <optional>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

/// A texture many entries share. Emptying it counts a generation, so that the entries
/// placed on it before read as stale.
struct AtlasPage {
    Texture texture;
    uint32_t generation = 0;
    int64_t last_drawn = 0;  ///< the atlas's frame
};

struct CachedTexture {
    Texture owned;              ///< a texture of its own; null on a page
    AtlasPage* page = nullptr;  ///< the page it lies on, if any
    uint32_t generation = 0;    ///< the page's generation when it was placed there
    int x = 0, y = 0;           ///< its top left within `texture()`
    int width = 0, height = 0;
    bool opaque = false;  ///< every pixel fully covers what lies beneath: drawn unblended
    /// The one ARGB colour of every pixel, if alike: such a picture is drawn as a filled
    /// rectangle, which the software renderer does far faster than a scaled, blended copy.
    std::optional<uint32_t> uniform = std::nullopt;

    SDL_Texture* texture() const { return page ? page->texture.get() : owned.get(); }
    /// Its page was emptied since: to be made again.
    bool stale() const { return page && page->generation != generation; }
};

}  // namespace eng::sdl
