#pragma once
// A widget's place inside its parent widget, in the anchor model. The anchors mark
// fractions of the parent's rectangle (0,0 lower left, 1,1 upper right): equal anchors pin
// the widget to a point, apart they stretch it with the parent. sizeDelta is the size
// beyond the anchors' span (the whole size when they meet), anchoredPosition moves the
// pivot from the anchors' reference point. All in canvas units, y up.
//
// Layout is computed when it is needed (drawing, pointer events, these queries), never
// stored, so changing a field shows at once. The object's localPosition is not used on a
// canvas: move widgets with anchoredPosition. Its localScale scales the widget and its
// children about the pivot; a negative x mirrors them.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/widget_frame.hpp"

namespace eng {

class RectTransform : public Component {
    ENG_COMPONENT(RectTransform)

    Vec2 anchorMin = {0.5f, 0.5f};
    Vec2 anchorMax = {0.5f, 0.5f};
    Vec2 pivot = {0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta = {100, 100};

    /// The rectangle in its own units with the pivot at (0, 0), as laid out now; empty when
    /// the widget is not under a canvas placed on screen.
    Rect rect() const;
    /// The frame it is drawn in now (see widget_frame).
    std::optional<WidgetFrame> frame() const;
    /// A screen point (pixels, top-left origin) in its own units relative to the pivot;
    /// nothing when the widget is not on screen or is scaled to nothing.
    std::optional<Vec2> screen_to_local(Vec2 screen) const;
};

}  // namespace eng
