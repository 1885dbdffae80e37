#pragma once
// Code that runs when an animator enters or leaves a state: the controller file lists the
// behaviours of a state by type name, with their field values, and each animator makes its own
// instances. A behaviour is described like a component:
//
//   struct attack_endevent : eng::StateBehaviour {
//       ENG_COMPONENT(attack_endevent)
//       void OnStateExit(eng::Animator& animator) override;
//   };
//   ENG_DESCRIBE(attack_endevent, eng::StateBehaviour) {}
//
// It is not attached to any object (its own object(), scene() and engine() are not there): it
// reaches the game through the animator it is given.

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

class Animator;

class StateBehaviour : public Component {
    ENG_COMPONENT(StateBehaviour)
public:
    /// The animator has just entered the state (its pose at the state's start is not yet set).
    virtual void OnStateEnter(Animator&) {}
    /// The animator is leaving the state, by a transition or by Play.
    virtual void OnStateExit(Animator&) {}
};

}  // namespace eng
