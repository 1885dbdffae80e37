#pragma once
// The natural size of pictures, in picture pixels: an SVG's root width and height (or its
// viewBox when they are missing or not in pixels), a PNG's header. Each file is read once;
// game data does not change while the game runs.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/math.hpp"

namespace eng {

class Assets;

/// Picture pixels per world unit, for sprites in the world.
inline constexpr float pixels_per_world_unit = 100;

/// The size of an SVG or PNG file; nothing when it cannot be read.
std::optional<Vec2> picture_file_size(const std::filesystem::path& file);
/// The size of a named picture; nothing (logged once) when it is missing or unreadable.
std::optional<Vec2> picture_size(const Assets& assets, const std::string& name);

/// Sizes by name, kept from frame to frame (engine/render/draw_cache.hpp): many sprites share
/// a picture, and a name is cheaper to find than a file.
class PictureSizes {
public:
    explicit PictureSizes(const Assets& assets) : assets_(assets) {}
    std::optional<Vec2> operator()(const std::string& name) {
        auto it = known_.find(name);
        if (it == known_.end()) it = known_.emplace(name, picture_size(assets_, name)).first;
        return it->second;
    }

private:
    const Assets& assets_;
    std::unordered_map<std::string, std::optional<Vec2>> known_;
};

}  // namespace eng
