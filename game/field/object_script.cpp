#include "game/field/object_script.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(object_script, eng::Component) {
    t.field("object_num", &object_script::object_num);
    t.field("hp_bar", &object_script::hp_bar);
    t.field("hp_frame", &object_script::hp_frame);
    t.field("hp_grade_frame", &object_script::hp_grade_frame);
    t.field("hp", &object_script::hp);
    t.field("safe_num", &object_script::safe_num);
    t.field("object_anim", &object_script::object_anim);
    t.field("first_attack", &object_script::first_attack);
    t.field("object_num_forQuest", &object_script::object_num_forQuest);
    t.field("maxhp", &object_script::maxhp);
}

}  // namespace game
