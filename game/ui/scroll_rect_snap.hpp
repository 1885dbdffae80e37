#pragma once
// Turns a horizontal scroll view into a paged list: after a drag the content glides to the
// nearest page, the page in the middle shows at full size and opacity while the others
// shrink and fade, and a change of page is announced by calling
// "REC_ScrollRectChangeToIndex" with the new page on `target` (or, without one, on this
// object and its parents). Buttons step to the next or previous page or jump to one. The
// scene wires the view's drag events to OnDrag and DragEnd.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class ScrollRect;
}

namespace game {

class ScrollRectSnap : public eng::Component {
    ENG_COMPONENT(ScrollRectSnap)
public:
    static constexpr float kSelectedScale = 1.0f;
    static constexpr float kOtherScale = 0.7f;
    static constexpr float kSelectedAlpha = 1.0f;
    static constexpr float kOtherAlpha = 0.2f;
    static constexpr float kScaleSnap = 0.03f;
    static constexpr float kScaleSpeed = 8;
    static constexpr float kAlphaSmoothTime = 0.3f;
    static constexpr float kAlphaStartVelocity = 0.3f;
    static constexpr float kGlide = 20;
    static constexpr const char* kPageMessage = "REC_ScrollRectChangeToIndex";

    std::vector<float> points;
    eng::Ref<eng::ScrollRect> scroll;
    bool LerpH = false;
    float targetH = 0;
    int32_t tarIndex = 0;
    bool isMovingByButton = false;
    int32_t lastIndex = -1;
    eng::Ref<eng::Component> target;

    void Awake() override;
    void Update() override;

    void RefreshPoints();
    void EndLerp() { LerpH = false; }
    void UpdateChildren();
    void UpdateChildrenScaleInstant();
    void DragEnd();
    void OnDrag();
    void MoveNext();
    void MovePrevious();
    void MoveTo(int32_t index);

    /// The index of the element of `array` closest to `f`; the first on a tie, 0 when empty.
    static int32_t FindNearest(float f, const std::vector<float>& array);

private:
    bool horizontal() const;
    float content_x() const;
    void glide();
    void announce();
    void update_children(bool instant);

    /// Each page's fading speed, carried from frame to frame.
    std::vector<float> alpha_velocity_;
};

}  // namespace game
