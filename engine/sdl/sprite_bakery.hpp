#pragma once
// Sprites baked whole into textures, for the software renderer: there a tint, a fade, a turn
// or a radial fill sends every pixel through SDL's general blitters (and an opaque solid
// rectangle through a slow fill), while a plain copy of a picture is cheap. A sprite whose
// look has held for two frames is drawn once into a texture of its own, then copied.
// A look that changes every frame (a fade, a spinning icon) is never baked.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.hpp"
#include "engine/sdl/render_stats.hpp"
#include "engine/sdl/texture_cache.hpp"

namespace eng::sdl {

class SpriteBakery {
public:
    /// Everything that shapes a sprite's pixels but its whole-pixel position.
    struct Look {
        std::string picture;
        int width, height;
        bool flip_x, flip_y;
        uint32_t tint;  ///< RGBA bytes
        float rotation;
        FillMethod fill;
        FillOrigin fill_origin;
        float fill_amount;
        bool fill_clockwise;
        float offset_x, offset_y;  ///< where the sprite sits in its baked box
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit SpriteBakery(RenderStats& stats);

    void begin_frame();
    /// The baked texture of `look`; null when it has none yet.
    const CachedTexture* find(const Look& look) { return baked_.find(look); }
    /// Whether `look` was also asked for in the last frame, so that it is worth baking.
    bool held(const Look& look);
    const CachedTexture& add(const Look& look, CachedTexture baked);
    void clear();

private:
    struct LookHash {
        size_t operator()(const Look& l) const;
    };

    RenderStats& stats_;
    int64_t frame_ = 0;
    std::unordered_map<Look, int64_t, LookHash> seen_;  ///< the frame each look was last asked
    TextureCache<Look, LookHash> baked_;
};

}  // namespace eng::sdl
