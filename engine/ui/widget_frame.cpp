/*
 * Computes widget frames from the anchor model and converts between own units and screen pixels.
 * Own units have y up and the screen has y down, so both conversions flip y.
 */
#include "engine/ui/widget_frame.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace eng {

bool WidgetFrame::to_units(Vec2 screen, Vec2& units) const {
    if (scale.x == 0 || scale.y == 0) return false;
    units = {(screen.x - origin.x) / scale.x, (origin.y - screen.y) / scale.y};
    return true;
}

Rect WidgetFrame::screen_rect_of(const Rect& r) const {
    // The y flip and negative scales can swap the corners, hence the minimum and the absolute
    // sizes.
    const Vec2 a = to_screen({r.x, r.y});
    const Vec2 b = to_screen({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect anchored_rect(const Rect& parent, const RectTransform& rt) {
    auto axis = [](float start, float length, float a_min, float a_max, float pivot, float pos,
                   float delta, float& out_start, float& out_length) {
        const float lo = start + a_min * length;
        const float span = (a_max - a_min) * length;
        out_length = span + delta;
        // For a parent of 0 to 400, anchors 0.25 and 0.75, pivot 0.5, position 10 and delta -20,
        // the span is 200, the length 180 and the pivot lands at 210, so the child covers 120 to
        // 300.
        const float pivot_at = lo + span * pivot + pos;
        out_start = pivot_at - out_length * pivot;
    };
    Rect r;
    axis(parent.x, parent.w, rt.anchorMin.x, rt.anchorMax.x, rt.pivot.x, rt.anchoredPosition.x,
         rt.sizeDelta.x, r.x, r.w);
    axis(parent.y, parent.h, rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y, rt.anchoredPosition.y,
         rt.sizeDelta.y, r.y, r.h);
    return r;
}

WidgetFrame child_frame(const WidgetFrame& parent, const RectTransform* rt, Vec2 scale) {
    WidgetFrame f = parent;
    if (rt) {
        f.rect = anchored_rect(parent.rect, *rt);
        f.pivot = rt->pivot;
    } else {
        f.pivot = {0.5f, 0.5f};
    }
    // Scaling about the pivot keeps the pivot where the layout put it.
    const Vec2 p = f.pivot_point();
    // With a parent origin of 0 and scale 2, a pivot at 50 and a child scale of 0.5, the origin
    // becomes 50 and the scale 1; the pivot is at pixel 100 before and after.
    f.origin = {parent.origin.x + parent.scale.x * p.x * (1 - scale.x),
                parent.origin.y - parent.scale.y * p.y * (1 - scale.y)};
    f.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
    return f;
}

}  // namespace eng
