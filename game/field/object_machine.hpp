#pragma once
// A home machine the hero can hit for its product. The payout comes with the field
// objects; until then it carries which machine it is.

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

class object_machine : public eng::Component {
    ENG_COMPONENT(object_machine)
public:
    int32_t machine_num = 0;  ///< 0 the coin machine, 1 the medicine machine, else the generator
    eng::Ref<eng::Animator> object_anim;  ///< its own animator, taken at creation
};

}  // namespace game
