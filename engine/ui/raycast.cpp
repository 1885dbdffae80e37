#include "engine/ui/raycast.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_layers.hpp"
#include "engine/render/view.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

namespace {
bool takes_pointer(const Object& o) {
    for (const auto& c : o.components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget)
            return true;
    return false;
}
}  // namespace

std::optional<RaycastHit> raycast(const Scene& scene, ScreenSize screen, Vec2 point) {
    const SceneLayers layers = gather_canvases(scene);
    std::optional<View> view;
    if (layers.camera) view = camera_view(*layers.camera, screen);
    std::optional<RaycastHit> top;
    auto test = [&](const Canvas& canvas) {
        const auto root = canvas.root_frame(screen, view ? &*view : nullptr);
        if (!root) return;
        walk_canvas(canvas, *root, [&](const WidgetNode& node) {
            if (!node.blocks_raycasts) return false;
            if (takes_pointer(node.object) && node.frame.screen_rect().contains(point))
                top = RaycastHit{&node.object, &canvas.object()};
            return true;
        });
    };
    for (const auto& item : layers.world)
        if (item.canvas) test(*item.canvas);
    for (const Canvas* canvas : layers.overlays) test(*canvas);
    return top;
}

}  // namespace eng
