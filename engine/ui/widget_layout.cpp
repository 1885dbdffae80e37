/*
 * Lays out one widget on demand by starting from its root canvas's frame and applying each object
 * on the way down.
 */
#include "engine/ui/widget_layout.hpp"

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/view.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

std::optional<WidgetFrame> widget_frame(const Object& object) {
    const Canvas* canvas = root_canvas(object);
    if (!canvas) return std::nullopt;
    const ScreenSize screen = object.scene().engine().screen_size();
    std::optional<View> view;
    if (canvas->renderMode == RenderMode::WorldSpace) view = find_view(object.scene(), screen);
    auto frame = canvas->root_frame(screen, view ? &*view : nullptr);
    if (!frame) return std::nullopt;
    std::vector<const Object*> below;
    // Collected from the widget up but applied from the canvas down, since each frame needs its
    // parent's. The canvas object adds no step of its own.
    for (const Object* o = &object; o != &canvas->object(); o = o->parent()) below.push_back(o);
    for (auto it = below.rbegin(); it != below.rend(); ++it) {
        const Vec3 s = (*it)->localScale;
        // An object without a RectTransform fills its parent but still passes on its scale.
        frame = child_frame(*frame, (*it)->GetComponent<RectTransform>(), {s.x, s.y});
    }
    return frame;
}

}  // namespace eng
