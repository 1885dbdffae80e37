/*
 * Pairs each table of the component with the text name it is described under. The quoted names
 * stand apart from the members, so renaming a member leaves its text as it was, and a table added
 * to the class without a line here stays undescribed.
 */
#include "game/core/all_stats.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(all_stats, eng::Component) {
    t.field("object_arr", &all_stats::object_arr);
    t.field("source_arr", &all_stats::source_arr);
    t.field("item_arr", &all_stats::item_arr);
    t.field("cart_arr", &all_stats::cart_arr);
    t.field("enermy_arr", &all_stats::enermy_arr);
    t.field("vaccine_arr", &all_stats::vaccine_arr);
    t.field("machine_upgrade_arr", &all_stats::machine_upgrade_arr);
    t.field("machine_arr", &all_stats::machine_arr);
    t.field("machine_ui_arr", &all_stats::machine_ui_arr);
    t.field("zombie_color_basic", &all_stats::zombie_color_basic);
    t.field("zombie_waiting_time", &all_stats::zombie_waiting_time);
    t.field("zombie_group_arr", &all_stats::zombie_group_arr);
    t.field("cookie_price_arr", &all_stats::cookie_price_arr);
    t.field("zombie_speedup_btn", &all_stats::zombie_speedup_btn);
}

}  // namespace game
