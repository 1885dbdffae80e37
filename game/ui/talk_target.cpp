/*
 * Registers the fields of a talk-target row under the names used for reflection.
 */
#include "game/ui/talk_target.hpp"

namespace game {

ENG_DESCRIBE(talk_target, void) {
    t.field("name", &talk_target::name);
    t.field("screen", &talk_target::screen);
    t.field("sub_panel", &talk_target::sub_panel);
    t.field("from_tutorial", &talk_target::from_tutorial);
}

}  // namespace game
