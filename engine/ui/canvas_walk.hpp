#pragma once
// One walk over a canvas's tree in drawing order, laying out each widget from its parent:
// the shared core of drawing and pointer routing.

#include <functional>

#include "engine/ui/widget_frame.hpp"

namespace eng {

class Canvas;
class Object;

struct WidgetNode {
    Object& object;
    const WidgetFrame& frame;
    float alpha;           ///< the product of the CanvasGroup alphas from the canvas down
    bool blocks_raycasts;  ///< no CanvasGroup from the canvas down lets the pointer through
};

/// Visits the active objects of `canvas`'s tree, a parent before its children, siblings in
/// order. `visit` returns false to skip the node's children.
void walk_canvas(const Canvas& canvas, const WidgetFrame& root,
                 const std::function<bool(const WidgetNode&)>& visit);

}  // namespace eng
