#pragma once
// A view that the pointer drags its content through: the content is a direct child widget
// and moves by its anchoredPosition along the axes the view allows. Past its ends the
// content stretches like rubber (Elastic) and springs back within `elasticity` seconds once
// let go, stops dead (Clamped) or roams freely (Unrestricted). With `inertia` a released
// drag coasts on, slowing by `decelerationRate` a second. The drag events run bindings the
// way a button's clicks do:
//
//   {"type": "ScrollRect", "content": "content", "vertical": false,
//    "onEndDrag": [{"target": ".", "op": "DragEnd"}]}
//
// The view's own object needs an Image (it may be transparent) so the pointer can hit it.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace eng {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };
inline std::vector<std::pair<std::string, int>> enum_names(MovementType) {
    return {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
}

/// Where `child`'s pivot lies in its parent widget, from the parent's pivot, in units.
Vec2 position_in_parent(const RectTransform& child);

class ScrollRect : public Component, public PointerHandler {
    ENG_COMPONENT(ScrollRect)

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< seconds the content takes to spring back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< share of the speed left after one second
    std::vector<ButtonBinding> onBeginDrag;
    std::vector<ButtonBinding> onDrag;
    std::vector<ButtonBinding> onEndDrag;

    Vec2 velocity;  ///< units a second, while coasting
    bool dragging() const { return dragging_; }

    /// How far the content must move to lie within its ends (zero when it does).
    Vec2 outside() const;

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerDrag(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

private:
    void run(const std::vector<ButtonBinding>& list, std::string_view name);
    Vec2 allowed(Vec2 delta) const;

    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 press_local_;
    Vec2 press_content_;
    Vec2 last_content_;
};

}  // namespace eng
