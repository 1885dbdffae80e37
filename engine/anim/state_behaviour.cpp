/*
 * Describes StateBehaviour as a Component without fields of its own.
 */
#include "engine/anim/state_behaviour.hpp"

namespace eng {

ENG_DESCRIBE(StateBehaviour, Component) {}

}  // namespace eng
