#include "game/field/tuto_object.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(tuto_object, eng::Component) {
    t.field("object_num", &tuto_object::object_num);
    t.field("hp_bar", &tuto_object::hp_bar);
    t.field("hp_frame", &tuto_object::hp_frame);
    t.field("hp_grade_frame", &tuto_object::hp_grade_frame);
    t.field("hp", &tuto_object::hp);
    t.field("safe_num", &tuto_object::safe_num);
    t.field("object_anim", &tuto_object::object_anim);
    t.field("first_attack", &tuto_object::first_attack);
}

}  // namespace game
