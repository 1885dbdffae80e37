#pragma once
// Text blocks as textures: a draw command's text is parsed for colour tags, laid out in its
// box's width and rasterised once, then drawn from the cache while it stays the same. The
// block's colours are baked in but not its alpha, so a fading text is not rasterised again.
// An outline is baked under the glyphs, and the block grows by its width on every side.
// Given an atlas, small blocks are placed on its pages.

#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/sdl/font_library.hpp"
#include "engine/sdl/render_stats.hpp"
#include "engine/sdl/texture_atlas.hpp"
#include "engine/sdl/texture_cache.hpp"

namespace eng::sdl {

/// An alignment's column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom).
inline int align_column(TextAlign a) {
    return static_cast<int>(a) % 3;
}
inline int align_row(TextAlign a) {
    return static_cast<int>(a) / 3;
}

class TextRenderer {
public:
    /// `atlas` may be null: every block gets a texture of its own.
    TextRenderer(SDL_Renderer* renderer, RenderStats& stats, TextureAtlas* atlas);

    /// The block for `text`, left, centred or right aligned within its own width; no texture
    /// when it has no ink.
    const CachedTexture& get(const DrawText& text);
    FontLibrary& fonts() { return fonts_; }

private:
    struct Key {
        std::string text, font, language;
        int pixels;
        bool bold, rich;
        uint32_t rgb;
        int wrap_width;  ///< -1 without wrapping
        int column;      ///< 0 left, 1 centre, 2 right
        float line_spacing;
        uint32_t outline_rgba;
        int outline_pixels;  ///< 0 without an outline
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    Surface render(const DrawText& text, int pixels, int outline);

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    TextureAtlas* atlas_;
    FontLibrary fonts_;
    TextureCache<Key, KeyHash> cache_;
};

}  // namespace eng::sdl
