#pragma once
// Where a widget lies. Each widget has its own units (canvas units, scaled by the object
// scales above it); its rectangle is given in those units and one map takes them to screen
// pixels. The map has only a scale per axis and an offset, so a frame is a few numbers and
// a child's frame follows from its parent's in constant time.

#include "engine/core/math.hpp"

namespace eng {

class RectTransform;

struct WidgetFrame {
    Rect rect;                  ///< own units, y up; x, y = lower-left corner
    Vec2 pivot = {0.5f, 0.5f};  ///< the reference point, 0..1 across `rect`
    Vec2 origin;                ///< screen pixels of the own-unit point (0, 0)
    Vec2 scale = {1, 1};        ///< screen pixels per own unit; negative mirrors that axis

    Vec2 to_screen(Vec2 units) const {
        return {origin.x + units.x * scale.x, origin.y - units.y * scale.y};
    }
    /// False when an axis is scaled to nothing.
    bool to_units(Vec2 screen, Vec2& units) const;
    /// `r` (own units) on screen: top-left corner, positive size.
    Rect screen_rect_of(const Rect& r) const;
    Rect screen_rect() const { return screen_rect_of(rect); }
    bool mirrored_x() const { return scale.x < 0; }
    bool mirrored_y() const { return scale.y < 0; }
    Vec2 pivot_point() const { return {rect.x + pivot.x * rect.w, rect.y + pivot.y * rect.h}; }
};

/// The anchor model: the rectangle of `rt` inside a parent rectangle, in the parent's units.
/// The anchors mark fractions of the parent; sizeDelta is the size beyond the anchors'
/// span; anchoredPosition moves the pivot from the anchors' reference point.
Rect anchored_rect(const Rect& parent, const RectTransform& rt);

/// The frame of a child inside `parent`: laid out by `rt` (null: it fills the parent), then
/// scaled by `scale` about its pivot.
WidgetFrame child_frame(const WidgetFrame& parent, const RectTransform* rt, Vec2 scale);

}  // namespace eng
