#pragma once
// Pictures by asset name, as textures of one renderer. PNG is read once and scaled when
// drawn. SVG is rasterised at the size it is drawn: while that size changes from frame to
// frame (a tween), at the next of twelve steps per doubling above it, so a growing picture
// is rasterised a dozen times per doubling rather than every frame; once a size holds for
// two frames, at exactly that size, so a still picture is drawn pixel for pixel.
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

    /// Starts a frame: sizes requested in the last frame count as held.
    void begin_frame() { ++frame_; }
    /// `name`, mirrored as asked, as a texture fit to be drawn `width` x `height` pixels;
    /// null when missing.
    const CachedTexture* get(const std::string& name, const Assets& assets, int width, int height,
                             bool flip_x, bool flip_y);
    /// Forgets every picture (the asset catalogue changed).
    void clear();

private:
    struct Source {
        std::filesystem::path file;
        bool svg = false;
        float aspect = 0;  ///< natural width / height; 0 until known
        struct Seen {
            int width, height;
            bool flip_x, flip_y;
            int64_t frame;
        };
        std::vector<Seen> recent;  ///< exact sizes asked for in this frame and the last
    };
    struct Key {
        std::string name;
        int width, height;  ///< both 0: the natural size; height 0: a width step
        bool flip_x, flip_y;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    Source* source(const std::string& name, const Assets& assets);
    /// Whether `exact` was also asked for in the last frame.
    bool held(Source& source, const Key& exact);
    const CachedTexture* made(const Key& key, const Source& source);
    Surface read(const Key& key, const Source& source);
    CachedTexture to_texture(const Key& key, Surface surface);

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    TextureAtlas* atlas_;
    int64_t frame_ = 0;
    std::unordered_map<std::string, std::optional<Source>> sources_;
    TextureCache<Key, KeyHash> textures_;
};

}  // namespace eng::sdl
