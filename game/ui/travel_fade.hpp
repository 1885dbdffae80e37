#pragma once
// The screen dips to dark and back when the hero travels: the move itself is instant, so the
// new place is already behind the dark as it lifts. It runs on unscaled time (a trip made
// while the game is paused still lifts) and is switched off between trips, so it costs a
// frame nothing. Sits on a full-screen picture with a fading group, over the HUD.

#include "engine/anim/tweens.hpp"
#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

class travel_fade : public eng::Component {
    ENG_COMPONENT(travel_fade)
public:
    float darken = 0.15f;  ///< seconds to full dark
    float lift = 0.35f;    ///< seconds back to clear

    /// Starts the dip again from clear, whatever it was doing.
    void Play();
    /// True while the dip runs.
    bool playing() const;

private:
    eng::TweenId tween_ = 0;
};

}  // namespace game
