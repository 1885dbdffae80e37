/*
 * Moves a scroll view's content to rest on one of its pages and styles the pages by whether they
 * are selected. RefreshPoints turns the children's places into content positions, DragEnd or
 * MoveTo picks one as targetH, and Update then glides there, announces a changed page and restyles
 * the children, in that order. tarIndex is shared by all of these: it follows the nearest page
 * until a button move sets isMovingByButton, and a new drag hands it back. RefreshPoints has to
 * run again whenever pages are added, removed or moved.
 */
#include "game/ui/scroll_rect_snap.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/smoothing.hpp"
#include "engine/reflect/send_message.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace game {

ENG_DESCRIBE(ScrollRectSnap, eng::Component) {
    using C = ScrollRectSnap;
    t.field("points", &C::points);
    t.field("scroll", &C::scroll);
    t.field("LerpH", &C::LerpH);
    t.field("targetH", &C::targetH);
    t.field("tarIndex", &C::tarIndex);
    t.field("isMovingByButton", &C::isMovingByButton);
    t.field("lastIndex", &C::lastIndex);
    t.field("target", &C::target);
    t.op("RefreshPoints", &C::RefreshPoints);
    t.op("EndLerp", &C::EndLerp);
    t.op("UpdateChildren", &C::UpdateChildren);
    t.op("UpdateChildrenScaleInstant", &C::UpdateChildrenScaleInstant);
    t.op("DragEnd", &C::DragEnd);
    t.op("OnDrag", &C::OnDrag);
    t.op("MoveNext", &C::MoveNext);
    t.op("MovePrevious", &C::MovePrevious);
    t.op("MoveTo", &C::MoveTo);
}

int32_t ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
    int32_t best = 0;
    float distance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < array.size(); ++i) {
        const float d = std::fabs(array[i] - f);
        // The strict comparison keeps the earlier element on a tie.
        if (d < distance) {
            distance = d;
            best = static_cast<int32_t>(i);
        }
    }
    return best;
}

void ScrollRectSnap::Awake() {
    scroll = GetComponent<eng::ScrollRect>();
    // The view's own drift after a drag would compete with the glide for the content's position.
    if (scroll) scroll->inertia = false;
    // The points come first, because the instant restyle picks its page from them.
    RefreshPoints();
    UpdateChildrenScaleInstant();
}

void ScrollRectSnap::RefreshPoints() {
    points.clear();
    if (!scroll || !scroll->content) return;
    for (const auto& child : scroll->content->object().children()) {
        const auto* rect = child->GetComponent<eng::RectTransform>();
        // Negated because the content moves against its pages: a page at x = 600 is reached with
        // the content at x = -600.
        points.push_back(rect ? -eng::position_in_parent(*rect).x : -child->localPosition.x);
    }
}

bool ScrollRectSnap::horizontal() const {
    return scroll && scroll->horizontal && scroll->content;
}

float ScrollRectSnap::content_x() const {
    return scroll && scroll->content ? scroll->content->anchoredPosition.x : 0;
}

void ScrollRectSnap::DragEnd() {
    if (!horizontal() || points.empty()) return;
    // With points 0, -600 and -1200 and the content at -350, the distances are 350, 250 and 850,
    // so page 1 is chosen and targetH becomes -600. A button move keeps the page it asked for.
    const int32_t page = isMovingByButton ? tarIndex : FindNearest(content_x(), points);
    tarIndex = page;
    targetH = points[static_cast<size_t>(page)];
    LerpH = true;
}

// A finger on the view stops the glide and ends a button move, so the page follows the content
// again.
void ScrollRectSnap::OnDrag() {
    LerpH = false;
    isMovingByButton = false;
}

void ScrollRectSnap::MoveNext() {
    // There is no wrap-around: on the last page, or with no pages, the call does nothing.
    if (!horizontal() || tarIndex + 1 >= static_cast<int32_t>(points.size())) return;
    MoveTo(tarIndex + 1);
}

void ScrollRectSnap::MovePrevious() {
    if (!horizontal() || tarIndex - 1 < 0) return;
    MoveTo(tarIndex - 1);
}

void ScrollRectSnap::MoveTo(int32_t index) {
    // A page that is not in the list has no place to glide to.
    if (!horizontal() || index < 0 || index >= static_cast<int32_t>(points.size())) return;
    tarIndex = index;
    isMovingByButton = true;
    // With isMovingByButton set, DragEnd takes tarIndex as it is, so buttons and drags start their
    // glide in the same place.
    DragEnd();
}

void ScrollRectSnap::glide() {
    if (!LerpH || !scroll || !scroll->content) return;
    // The share of the remaining distance covered this frame. An elasticity of 0.1 at 60 frames a
    // second gives 0.1 × 20 / 60, about 0.033. The clamp keeps a long frame from overshooting the
    // target.
    const float t =
        std::clamp(scroll->elasticity * kGlide * engine().time().unscaled_delta_time(), 0.f, 1.f);
    float& x = scroll->content->anchoredPosition.x;
    const float before = x;
    x += (targetH - x) * t;
    // Near a large target the step can fall below the float's precision and stall short of
    // the tolerance: a glide that no longer moves has arrived.
    if (x == before) x = targetH;
    if (eng::approximately(x, targetH)) LerpH = false;
}

void ScrollRectSnap::announce() {
    if (tarIndex == lastIndex) return;
    // lastIndex starts at -1, so the first page is announced too. It is updated before sending, so
    // a receiver that leads back here does not get the same page twice.
    lastIndex = tarIndex;
    const eng::json page = tarIndex;
    if (target) {
        eng::send_message(target->object(), kPageMessage, page, eng::SceneResolver(scene()));
    } else {
        eng::send_message_upwards(object(), kPageMessage, page, eng::SceneResolver(scene()));
    }
}

void ScrollRectSnap::Update() {
    glide();
    announce();
    UpdateChildren();
}

void ScrollRectSnap::UpdateChildren() {
    update_children(false);
}

void ScrollRectSnap::UpdateChildrenScaleInstant() {
    update_children(true);
}

void ScrollRectSnap::update_children(bool instant) {
    if (!scroll || !scroll->content) return;
    // During a button move the content passes other pages; tarIndex must stay on the goal or each
    // of them would be selected in turn.
    if (instant || !isMovingByButton) tarIndex = FindNearest(content_x(), points);
    const float scale_step =
        std::clamp(kScaleSpeed * engine().time().unscaled_delta_time(), 0.f, 1.f);
    const float dt = engine().time().delta_time();
    const auto& children = scroll->content->object().children();
    // Existing pages keep their speed; only added ones get the starting value.
    alpha_velocity_.resize(children.size(), kAlphaStartVelocity);
    for (size_t i = 0; i < children.size(); ++i) {
        eng::Object& child = *children[i];
        const bool selected = static_cast<int32_t>(i) == tarIndex;
        const float goal = selected ? kSelectedScale : kOtherScale;
        float s = child.localScale.x;
        // Each step covers only part of the gap and would never quite close it, so within 0.03 the
        // scale jumps to its goal. At 60 frames a second a step is 8 / 60 of the gap: 0.7 goes to
        // 0.74 on the way to 1.
        if (instant || std::fabs(s - goal) < kScaleSnap)
            s = goal;
        else
            s += (goal - s) * scale_step;
        child.localScale = {s, s, 1};
        // A paused game holds the fades where they are.
        if (auto* image = child.GetComponentInChildren<eng::Image>(); image && dt > 0) {
            // Begun afresh each frame at its starting speed, a fade out from full opacity
            // would never leave it at 60 frames a second: the speed is carried over instead.
            const float a = eng::smooth_damp(
                image->color.a, selected ? kSelectedAlpha : kOtherAlpha, alpha_velocity_[i],
                kAlphaSmoothTime, std::numeric_limits<float>::infinity(), dt);
            image->color.a = std::min(a, 1.f);
        }
    }
}

}  // namespace game
