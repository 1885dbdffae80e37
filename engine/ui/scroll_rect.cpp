/*
 * Moves a content widget with the pointer and lets it coast or spring back after release. A press
 * records where the pointer and the content started; each drag places the content from that start,
 * corrects it at the ends and updates the velocity. Release leaves the velocity to Update, which
 * moves each axis while no drag is on. Both paths take their correction from outside(), which
 * measures from the view's pivot.
 */
#include "engine/ui/scroll_rect.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/smoothing.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

namespace {

/// How far a drag past the end shows: less and less the farther it goes.
float rubber(float over, float view) {
    // The result approaches `view` without reaching it: with a view of 200, an overshoot of 100
    // shows as about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.f : 1.f);
}

/// The offset that brings [lo, hi] over the view's [view_lo, view_hi]; a content smaller than
/// the view is kept at the place its pivot gives it.
float inside(float lo, float hi, float view_lo, float view_hi, float pivot) {
    const float excess = (view_hi - view_lo) - (hi - lo);
    // A small content is widened to the view's size around its pivot. Content [0, 40] in view [0,
    // 100] with pivot 0.5 becomes [-30, 70], so the result 30 puts the real content at [30, 70],
    // centred.
    if (excess > 0) {
        lo -= excess * pivot;
        hi += excess * (1 - pivot);
    }
    if (lo > view_lo) return view_lo - lo;
    if (hi < view_hi) return view_hi - hi;
    return 0;
}

}  // namespace

ENG_DESCRIBE(ScrollRect, Component) {
    t.field("content", &ScrollRect::content);
    t.field("horizontal", &ScrollRect::horizontal);
    t.field("vertical", &ScrollRect::vertical);
    t.field("movementType", &ScrollRect::movementType);
    t.field("elasticity", &ScrollRect::elasticity);
    t.field("inertia", &ScrollRect::inertia);
    t.field("decelerationRate", &ScrollRect::decelerationRate);
    t.field("onBeginDrag", &ScrollRect::onBeginDrag);
    t.field("onDrag", &ScrollRect::onDrag);
    t.field("onEndDrag", &ScrollRect::onEndDrag);
    t.field("velocity", &ScrollRect::velocity);
}

Vec2 position_in_parent(const RectTransform& child) {
    const Object* parent = child.object().parent();
    const RectTransform* frame = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // rect() has its zero at the parent's pivot, so the sum is measured from there: in a parent
    // 200 wide with a centred pivot, anchors at 0 and a position of 30 give -100 + 30 = -70.
    const Rect pr = frame ? frame->rect() : Rect{};
    const float ax = child.anchorMin.x + child.pivot.x * (child.anchorMax.x - child.anchorMin.x);
    const float ay = child.anchorMin.y + child.pivot.y * (child.anchorMax.y - child.anchorMin.y);
    return {pr.x + ax * pr.w + child.anchoredPosition.x,
            pr.y + ay * pr.h + child.anchoredPosition.y};
}

Vec2 ScrollRect::outside() const {
    const auto* view = GetComponent<RectTransform>();
    if (!content || !view) return {};
    const Rect v = view->rect();
    const Rect c = content->rect();
    // The content's rectangle is relative to its own pivot; adding `at` carries it into the view's
    // units, which needs the content to be a direct child of the view.
    const Vec2 at = position_in_parent(*content);
    return {inside(at.x + c.x, at.x + c.x + c.w, v.x, v.x + v.w, content->pivot.x),
            inside(at.y + c.y, at.y + c.y + c.h, v.y, v.y + v.h, content->pivot.y)};
}

Vec2 ScrollRect::allowed(Vec2 delta) const {
    return {horizontal ? delta.x : 0, vertical ? delta.y : 0};
}

void ScrollRect::run(const std::vector<ButtonBinding>& list, std::string_view name) {
    // A binding may destroy this component or change the list, so `self` is tested before each one
    // and the loop runs over a copy.
    const Ref<ScrollRect> self(this);
    const auto bindings = list;
    for (size_t i = 0; i < bindings.size() && self; ++i)
        run_binding(bindings[i], object(), name, i);
}

void ScrollRect::OnPointerDown(const PointerEventData& e) {
    if (!content) return;
    pressed_ = true;
    press_local_ = e.local;
    press_content_ = content->anchoredPosition;
    last_content_ = press_content_;
    velocity = {};
}

void ScrollRect::OnPointerDrag(const PointerEventData& e) {
    if (!pressed_ || !content) return;
    if (!dragging_) {
        dragging_ = true;
        run(onBeginDrag, "onBeginDrag");
        if (!content) return;
    }
    // Counted from the press and not from the previous move, so the end corrections of earlier
    // moves do not add up.
    content->anchoredPosition = press_content_ + allowed(e.local - press_local_);
    if (movementType != MovementType::Unrestricted) {
        const Vec2 out = outside();
        const auto* frame = GetComponent<RectTransform>();
        const Rect v = frame ? frame->rect() : Rect{};
        Vec2& p = content->anchoredPosition;
        if (movementType == MovementType::Clamped) {
            p = p + out;
        } else {
            // `out` points back inside, so p + out is the end itself, and subtracting the rubber
            // leaves part of the overshoot showing: an `out` of -100 in a view of 200 moves the
            // content by about -57.
            if (out.x != 0 && v.w > 0) p.x = p.x + out.x - rubber(out.x, v.w);
            if (out.y != 0 && v.h > 0) p.y = p.y + out.y - rubber(out.y, v.h);
        }
    }
    const float dt = engine().time().unscaled_delta_time();
    const Vec2 step = content->anchoredPosition - last_content_;
    // Smoothed over a few moves, so one jittery sample does not decide the coasting speed.
    const float keep = std::clamp(1 - dt * 10, 0.f, 1.f);
    // With dt 0.02, `keep` is 0.8, and a step of 10 units (500 a second) adds 100 to 0.8 of the
    // old velocity.
    velocity = velocity * keep + step * ((1 - keep) / dt);
    last_content_ = content->anchoredPosition;
    run(onDrag, "onDrag");
}

void ScrollRect::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    // A press that never moved ran no onBeginDrag, so it gets no onEndDrag either.
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia) velocity = {};
    run(onEndDrag, "onEndDrag");
}

void ScrollRect::OnDisable() {
    pressed_ = dragging_ = false;
    velocity = {};
}

void ScrollRect::Update() {
    if (!content || dragging_) return;
    const float dt = engine().time().unscaled_delta_time();
    Vec2& p = content->anchoredPosition;
    const Vec2 out = movementType == MovementType::Unrestricted ? Vec2{} : outside();
    float* axis_p[2] = {&p.x, &p.y};
    float* axis_v[2] = {&velocity.x, &velocity.y};
    const float axis_out[2] = {out.x, out.y};
    for (int a = 0; a < 2; ++a) {
        float& pos = *axis_p[a];
        float& speed = *axis_v[a];
        if (movementType == MovementType::Elastic && axis_out[a] != 0) {
            // Inertia does not count here: springing back is the view's own move.
            pos = smooth_damp(pos, pos + axis_out[a], speed, elasticity,
                              std::numeric_limits<float>::infinity(), dt);
            if (std::fabs(speed) < 1) speed = 0;
        } else if (inertia && speed != 0) {
            // The power makes the slowing independent of frame rate: at 0.135, a speed of 1000 is
            // down to about 135 after one second.
            speed *= std::pow(decelerationRate, dt);
            if (std::fabs(speed) < 1) speed = 0;
            pos += speed * dt;
        } else {
            speed = 0;
        }
    }
    // Measured again because the loop above has moved the content since `out` was taken.
    if (movementType == MovementType::Clamped) p = p + outside();
}

}  // namespace eng
