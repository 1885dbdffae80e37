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

}  // namespace eng
