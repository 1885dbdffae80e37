/*
 * Walks a canvas's tree depth first, passing frame, alpha and raycast blocking down from parent to
 * child and handing the objects it meets to a visitor.
 */
#include "engine/ui/canvas_walk.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

namespace {
void walk(Object& o, const WidgetFrame& frame, float alpha, bool blocks,
          const std::function<bool(const WidgetNode&)>& visit) {
    if (const auto* group = o.GetComponent<CanvasGroup>()) {
        // alpha and blocks are this call's own copies, so a group changes its subtree but not its
        // siblings. The clamp keeps an alpha of 1.5 from undoing a parent's fade.
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        blocks = blocks && group->blocksRaycasts;
    }
    if (!visit({o, frame, alpha, blocks})) return;
    for (const auto& child : o.children()) {
        // Leaves out the child's whole subtree, even descendants that are switched on themselves.
        if (!child->active()) continue;
        const Vec3 s = child->localScale;
        walk(*child, child_frame(frame, child->GetComponent<RectTransform>(), {s.x, s.y}), alpha,
             blocks, visit);
    }
}
}  // namespace

void walk_canvas(const Canvas& canvas, const WidgetFrame& root,
                 const std::function<bool(const WidgetNode&)>& visit) {
    if (canvas.object().active()) walk(canvas.object(), root, 1, true, visit);
}

}  // namespace eng
