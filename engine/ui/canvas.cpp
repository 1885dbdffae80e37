/*
 * Works out how canvas units map to screen pixels, both for canvases laid over the screen and for
 * boards in the world. For the first kind, scale_factor reduces the screen size to one number, by
 * which size and root_frame divide the screen. For the second, the rectangle comes from the
 * RectTransform and the pixel scale from the view and the object. The frame from root_frame is the
 * start for laying out the canvas's widgets.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/view.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

ENG_DESCRIBE(Canvas, Component) {
    t.field("renderMode", &Canvas::renderMode);
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("sortingLayer", &Canvas::sortingLayer);
}

float Canvas::scale_factor(ScreenSize screen) const {
    // A reference side of zero or less would spoil the division and the logarithm below, so one
    // unit is then one pixel.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending in log space keeps the factor symmetric: half-way between twice as wide
    // and half as high is exactly 1.
    const float by_width = std::log2(screen.width / referenceResolution.x);
    const float by_height = std::log2(screen.height / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a reference of 1920 x 1080, a 3840 x 1080 screen has by_width 1 and by_height 0: match
    // 1 gives 1, match 0 gives 2 and match 0.5 about 1.41.
    return std::exp2(by_width + (by_height - by_width) * match);
}

namespace {
Rect world_rect(const Canvas& canvas) {
    const auto* rt = canvas.GetComponent<RectTransform>();
    const RectTransform defaults;
    const RectTransform& r = rt ? *rt : defaults;
    // Places the pivot at 0, 0: a size of 4 x 2 with pivot 0.5, 0.5 starts at -2, -1.
    return {-r.pivot.x * r.sizeDelta.x, -r.pivot.y * r.sizeDelta.y, r.sizeDelta.x, r.sizeDelta.y};
}
}  // namespace

Vec2 Canvas::size() const {
    if (renderMode == RenderMode::WorldSpace) {
        const Rect r = world_rect(*this);
        return {r.w, r.h};
    }
    const ScreenSize screen = engine().screen_size();
    const float s = scale_factor(screen);
    return {screen.width / s, screen.height / s};
}

std::optional<WidgetFrame> Canvas::root_frame(ScreenSize screen, const View* view) const {
    WidgetFrame f;
    if (renderMode == RenderMode::WorldSpace) {
        if (!view) return std::nullopt;
        const auto* rt = GetComponent<RectTransform>();
        const Vec3 at = object().position();
        const Vec3 scale = object().lossy_scale();
        f.rect = world_rect(*this);
        f.pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
        f.origin = view->to_screen({at.x, at.y});
        f.scale = {scale.x * view->pixels_per_unit, scale.y * view->pixels_per_unit};
        return f;
    }
    const float s = scale_factor(screen);
    f.rect = {0, 0, screen.width / s, screen.height / s};
    // Screen y grows downwards, so the canvas's 0, 0 corner lies on the bottom edge of the screen.
    f.origin = {0, static_cast<float>(screen.height)};
    f.scale = {s, s};
    return f;
}

Canvas* root_canvas(const Object& object) {
    Canvas* found = nullptr;
    // The climb does not stop at the first Canvas: each higher one overwrites found.
    for (const Object* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>()) found = canvas;
    return found;
}

}  // namespace eng
