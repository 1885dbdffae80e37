#include "engine/render/draw_cache.hpp"

#include "engine/core/scene.hpp"

namespace eng {

const std::vector<SceneLayers::WorldItem>& DrawCache::switched_off(const Scene& scene) {
    if (scene.layout_stamp() != stamp_) {
        off_ = SwitchedOff(scene);
        stamp_ = scene.layout_stamp();
    }
    // Placed anew each time: a switched-off object may still be moved or scaled.
    off_.place(items_);
    return items_;
}

const SceneCanvases& DrawCache::canvases(const Scene& scene) {
    if (scene.layout_stamp() != canvases_stamp_) {
        canvases_ = gather_canvases(scene);
        canvases_stamp_ = scene.layout_stamp();
    }
    return canvases_;
}

}  // namespace eng
