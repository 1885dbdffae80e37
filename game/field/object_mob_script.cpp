#include "game/field/object_mob_script.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(object_mob_script, eng::Component) {
    t.field("object_num", &object_mob_script::object_num);
    t.field("hp_bar", &object_mob_script::hp_bar);
    t.field("hp_frame", &object_mob_script::hp_frame);
    t.field("hp_grade_frame", &object_mob_script::hp_grade_frame);
    t.field("hp", &object_mob_script::hp);
    t.field("object_anim", &object_mob_script::object_anim);
    t.field("first_attack", &object_mob_script::first_attack);
}

}  // namespace game
