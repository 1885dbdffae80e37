#pragma once
// Slides a widget in from one and a half canvas widths to the left, or out by as much to
// the right, in one second with back easing.

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class RectTransform;
}

namespace game {

class CEAnimationManager : public eng::Component {
    ENG_COMPONENT(CEAnimationManager)
public:
    static constexpr float kSeconds = 1;
    static constexpr float kWidths = 1.5f;

    /// The one manager, made on first use on an object "CEAnimationManager" in the running
    /// scene; null without one.
    static CEAnimationManager* Instance();

    void MoveInUI(eng::RectTransform& ui);
    void MoveOutUI(eng::RectTransform& ui);
};

}  // namespace game
