/*
 * Finds the widget under a screen point by walking the scene's canvases in drawing order and
 * keeping the last match.
 */
#include "engine/ui/raycast.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_cache.hpp"
#include "engine/render/view.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

namespace {
// One graphic with raycastTarget is enough, so an object whose text has it off can still be hit
// through its image.
bool takes_pointer(const Object& o) {
    for (const auto& c : o.components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget)
            return true;
    return false;
}
}  // namespace

std::optional<RaycastHit> raycast(const Scene& scene, ScreenSize screen, Vec2 point) {
    const SceneCanvases& found = scene.engine().draw_cache().canvases(scene);
    std::optional<View> view;
    if (found.camera) view = camera_view(*found.camera, screen);
    std::optional<RaycastHit> top;
    auto test = [&](const Canvas& canvas) {
        const auto root = canvas.root_frame(screen, view ? &*view : nullptr);
        if (!root) return;
        walk_canvas(canvas, *root, [&](const WidgetNode& node) {
            if (!node.blocks_raycasts) return false;
            // There is no stop at the first hit: a later node is drawn over earlier ones, so it
            // overwrites `top`. The whole rectangle counts, including margins that an image with
            // preserveAspect leaves undrawn.
            if (takes_pointer(node.object) && node.frame.screen_rect().contains(point))
                top = RaycastHit{&node.object, &canvas.object()};
            return true;
        });
    };
    for (const Canvas* canvas : drawing_order(found)) test(*canvas);
    return top;
}

}  // namespace eng
