#pragma once
// The end of the logo splash. One type in two places: attached to the splash's animated
// object, it switches off the picture of its first child when it is created (the animation
// shows that piece when its time comes) and offers AnimationEnd, which hides the splash;
// listed on the last state of the splash's animator controller, entering that state is the
// animation's end event and calls AnimationEnd of the LogoEnd beside the animator.

#include "engine/anim/state_behaviour.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

class LogoEnd : public eng::StateBehaviour {
    ENG_COMPONENT(LogoEnd)
public:
    void Awake() override;
    /// Hides the splash: the parent of this object.
    void AnimationEnd();

    void OnStateEnter(eng::Animator& animator) override;
};

}  // namespace game
