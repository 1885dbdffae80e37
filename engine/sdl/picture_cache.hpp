#pragma once
// Pictures by asset name, as textures of one renderer. PNG is read once and scaled when
// drawn. SVG is rasterised on worker threads, once per size: exactly at the size it is
// drawn once that size rests (seen for the first time and held since, held for twelve
// frames, or for two when the whole frame holds), so that a still picture is drawn pixel
// for pixel. While its size moves (a squash, a breath, a tween, a pixel off as it moves),
// it is drawn scaled from the raster of a size at rest within a size step of it, else from
// the next of twelve size steps per doubling above it: a squash costs no new raster, a
// growing picture a dozen per doubling. Which raster a size is drawn from follows from the
// sizes drawn before it, never from how fast the workers are.
// Until a raster is ready the picture is drawn from another size's raster, or not at all:
// drawing never waits, unless asked to (finish_pending, for screenshots and tests).
// Flipped pictures are kept flipped, so drawing them is a plain copy (the software renderer
// would otherwise transform the picture every time it is drawn). Given an atlas, small
// pictures are placed on its pages.
// A missing or unreadable picture is logged once and draws nothing (also in debug builds:
// a marker would make screenshots differ between builds).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/raster_pool.hpp"
#include "engine/sdl/render_stats.hpp"
#include "engine/sdl/texture_atlas.hpp"
#include "engine/sdl/texture_cache.hpp"

namespace eng {
class Assets;
}

namespace eng::sdl {

/// The raster width used while a picture's drawn width `pixels` changes: at least
/// `pixels`, one of twelve steps per doubling above 16 pixels, at most 4096.
int raster_size_step(float pixels);

class PictureCache {
public:
    /// `atlas` may be null: every picture gets a texture of its own.
    PictureCache(SDL_Renderer* renderer, RenderStats& stats, TextureAtlas* atlas);

    /// Starts a frame: sizes requested in the last frame count as holding, and the rasters
    /// finished since are made into textures. `still`: the frame shows the same pictures at
    /// the same places and sizes as the last one.
    void begin_frame(bool still);
    struct Choice {
        /// Null when there is none yet or the picture is missing.
        const CachedTexture* texture = nullptr;
        /// It is the raster this size keeps while it holds (its exact raster, or a PNG's
        /// only one), not a step or a stand-in that a later frame replaces.
        bool settled = false;
    };
    /// `name`, mirrored as asked, as a texture to be drawn `width` x `height` pixels: the
    /// raster chosen for that size once made, until then another size's.
    Choice get(const std::string& name, const Assets& assets, int width, int height, bool flip_x,
               bool flip_y);
    /// Waits for every raster asked for so far and makes its texture.
    void finish_pending();
    /// Forgets every picture (the asset catalogue changed).
    void clear();

private:
    struct Key {
        std::string name;
        int width, height;  ///< both 0: the natural size; height 0: a width step
        bool flip_x, flip_y;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Source {
        std::filesystem::path file;
        bool svg = false;
        float aspect = 0;  ///< natural width / height; 0 until known
        struct Seen {
            int width, height;
            bool flip_x, flip_y;
            int64_t first, last;  ///< frames
            bool rests;
        };
        std::vector<Seen> recent;  ///< exact sizes asked for in this frame and the last
        std::vector<Key> rasters;  ///< made or being made, most recent last
    };

    Source* source(const std::string& name, const Assets& assets);
    /// Whether `exact` has rested: asked for in every frame since the picture's
    /// `first_sight`, in each of the last twelve, or in the last one too when the frame is
    /// still.
    bool at_rest(Source& source, const Key& exact, bool first_sight);
    /// The texture under `key`, asking for it when it is neither made nor being made.
    const CachedTexture* wanted(const Key& key, Source& source);
    /// The made raster of a size at rest, of the same flips, closest to `key` and within a
    /// size step of it in both directions; null when there is none.
    const CachedTexture* resting_near(const Key& key, Source& source);
    /// The closest raster of the same picture and flips to stand in for `key`.
    const CachedTexture* stand_in(const Key& key, Source& source);
    void collect();
    CachedTexture to_texture(const Key& key, Raster raster);

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    TextureAtlas* atlas_;
    int max_raster_;
    int64_t frame_ = 0;
    bool still_ = false;
    std::unordered_map<std::string, std::optional<Source>> sources_;
    TextureCache<Key, KeyHash> textures_;
    uint64_t next_ticket_ = 0;
    std::unordered_map<uint64_t, Key> pending_;
    std::unordered_map<Key, uint64_t, KeyHash> in_flight_;
    RasterPool pool_;
};

}  // namespace eng::sdl
