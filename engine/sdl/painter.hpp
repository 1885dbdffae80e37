#pragma once
// Executes a draw list on an SDL renderer: the one drawing path of the window and of the
// off-screen renderer, so a screenshot in CI shows what a player sees. A GPU renderer draws
// small pictures, texts and solid rectangles from atlas pages; the software renderer, which
// gains nothing from that, bakes steady sprites instead, and copies whatever is drawn on
// whole pixels into the frame itself (engine/sdl/frame_copy.hpp, frame_scale.hpp).

#include <optional>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/sdl/fill_geometry.hpp"
#include "engine/sdl/picture_cache.hpp"
#include "engine/sdl/render_stats.hpp"
#include "engine/sdl/sprite_bakery.hpp"
#include "engine/sdl/text_renderer.hpp"
#include "engine/sdl/texture_atlas.hpp"

namespace eng {
class Assets;
}

namespace eng::sdl {

/// Whether a frame draws the pictures whose rasters are ready (the window: it never waits)
/// or waits for every picture it shows (screenshots and tests: the same frame, the same
/// pixels).
enum class Rasters { Ready, Complete };

class Painter {
public:
    /// `frame`: the surface a software `renderer` draws into, when it draws into no window.
    Painter(SDL_Renderer* renderer, RenderStats& stats, AtlasShape atlas = {},
            SDL_Surface* frame = nullptr);

    /// Clears to the list's colour and draws its commands in order, naming pictures from
    /// `assets`; asks for the rasters of its upcoming pictures. Does not present.
    void draw(const DrawList& list, const Assets& assets, Rasters rasters = Rasters::Ready);

private:
    /// Whether the list's first sprite is an opaque picture over the whole frame, so that
    /// clearing beneath it would be wasted.
    bool covered(const DrawList& list);
    /// Sets the whole frame to `colour`.
    void clear(SDL_Color colour);
    /// Asks for the picture of `s` at the size it is drawn; no texture until one is ready.
    PictureCache::Choice picture_of(const DrawSprite& s, const Rect& dst);
    void sprite(const DrawSprite& s);
    /// Draws `s` at `dst` (already snapped when unturned), blending as `blend` says.
    void sprite_at(const DrawSprite& s, const Rect& dst, SDL_Color tint, SDL_BlendMode blend);
    /// Draws `s` from its baked texture, baking it when its look has held; false when it
    /// is to be drawn as it is.
    bool baked(const DrawSprite& s, const Rect& dst, SDL_Color tint);
    /// Unturned: a filled rectangle, or a copy of the shown part of a picture.
    void solid(const Rect& dst, const UnitRect& shown, SDL_Color tint, SDL_BlendMode blend);
    void copy(const CachedTexture& picture, const Rect& dst, const UnitRect& shown, SDL_Color tint,
              SDL_BlendMode blend);
    /// Copies `area` (of `from`'s own pixels) to `dst`.
    void put(const CachedTexture& from, const SDL_Rect& area, const SDL_FRect& dst, SDL_Color tint,
             SDL_BlendMode blend);
    /// Software only: copies `area` of a streaming `texture` straight into the frame, scaled
    /// when drawn at another size, when it lies on whole pixels; false when SDL is to draw it.
    bool copied_into_frame(SDL_Texture* texture, const SDL_Rect& area, const SDL_FRect& dst,
                           SDL_Color tint, SDL_BlendMode blend);
    /// Turned or radially filled: the shown part (a fan in the unit square) as triangles.
    void triangles(const CachedTexture& from, const std::vector<Vec2>& fan, const Rect& dst,
                   float rotation, SDL_Color tint, SDL_BlendMode blend);
    /// `command`: its index in the list, noted when it is the smallest text yet.
    void text(const DrawText& t, int command);
    /// The texture `from` is drawn from, its atlas page noted as drawn.
    SDL_Texture* source(const CachedTexture& from);
    /// The pixels the software renderer draws into; null for a GPU.
    SDL_Surface* software_frame();
    /// Solid rectangles are tinted white: made again when its atlas page was emptied.
    const CachedTexture& white();

    SDL_Renderer* renderer_;
    SDL_Surface* frame_;
    const Assets* assets_ = nullptr;
    size_t shown_ = 0;                   ///< the last frame's pictures_shown
    std::optional<TextureAtlas> atlas_;  ///< GPU renderers only
    CachedTexture white_;
    PictureCache pictures_;
    RenderStats& stats_;
    TextRenderer texts_;
    std::optional<SpriteBakery> bakery_;  ///< the software renderer only
};

}  // namespace eng::sdl
