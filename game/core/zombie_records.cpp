/*
 * Lists the fields of a zombie form and of a form group under string names for the engine's
 * reflection, the group holding its forms as one nested list.
 */
#include "game/core/zombie_records.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(zombie_stats, void) {
    t.field("open", &zombie_stats::open);
    t.field("image", &zombie_stats::image);
    t.field("zombie_object", &zombie_stats::zombie_object);
    t.field("name", &zombie_stats::name);
    t.field("text_name", &zombie_stats::text_name);
    t.field("sprite", &zombie_stats::sprite);
    t.field("alarm", &zombie_stats::alarm);
}

ENG_DESCRIBE(zombie_group, void) {
    t.field("zombie_group_arr", &zombie_group::zombie_group_arr);
}

}  // namespace game
