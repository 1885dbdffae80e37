#include "game/field/object_machine.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(object_machine, eng::Component) {
    t.field("machine_num", &object_machine::machine_num);
    t.field("object_anim", &object_machine::object_anim);
}

}  // namespace game
