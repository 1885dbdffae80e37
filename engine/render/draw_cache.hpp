#pragma once
// What drawing and pointer routing keep from one frame to the next, one per engine: the
// sizes of the pictures named so far (game data does not change while the game runs); which
// sprites the switched-off objects hold, and the camera and canvases, each found again only
// when the scene's layout changes.

#include <cstdint>
#include <vector>

#include "engine/render/picture_size.hpp"
#include "engine/render/scene_layers.hpp"

namespace eng {

class Assets;
class Scene;

class DrawCache {
public:
    explicit DrawCache(const Assets& assets) : pictures_(assets) {}

    PictureSizes& pictures() { return pictures_; }
    /// The switched-off sprites of `scene` (SwitchedOff), each where it stands now.
    const std::vector<SceneLayers::WorldItem>& switched_off(const Scene& scene);
    /// gather_canvases of `scene`.
    const SceneCanvases& canvases(const Scene& scene);

private:
    PictureSizes pictures_;
    uint64_t stamp_ = 0;  ///< the layout `off_` was found in
    SwitchedOff off_;
    std::vector<SceneLayers::WorldItem> items_;
    uint64_t canvases_stamp_ = 0;
    SceneCanvases canvases_;
};

}  // namespace eng
