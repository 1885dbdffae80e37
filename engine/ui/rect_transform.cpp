/*
 * Exposes the layout fields and answers geometry queries by laying the widget out afresh on each
 * call.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/ui/widget_layout.hpp"

namespace eng {

ENG_DESCRIBE(RectTransform, Component) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
    t.field("sizeDelta", &RectTransform::sizeDelta);
}

std::optional<WidgetFrame> RectTransform::frame() const {
    return widget_frame(object());
}

Rect RectTransform::rect() const {
    const auto f = frame();
    if (!f) return {};
    // Shifts the zero point to the pivot: a 100 by 40 widget with a centred pivot gives x -50 and
    // y -20.
    const Vec2 p = f->pivot_point();
    return {f->rect.x - p.x, f->rect.y - p.y, f->rect.w, f->rect.h};
}

std::optional<Vec2> RectTransform::screen_to_local(Vec2 screen) const {
    const auto f = frame();
    Vec2 units;
    // to_units fails on a zero scale, where a screen point has no single point to map back to.
    if (!f || !f->to_units(screen, units)) return std::nullopt;
    return units - f->pivot_point();
}

}  // namespace eng
