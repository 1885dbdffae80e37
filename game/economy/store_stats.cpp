#include "game/economy/store_stats.hpp"

#include "engine/core/object.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

ENG_DESCRIBE(list_store, void) {
    t.field("target", &list_store::target);
    t.field("item_num", &list_store::item_num);
}

ENG_DESCRIBE(slot_info, void) {
    t.field("root", &slot_info::root);
    t.field("picture", &slot_info::picture);
    t.field("name", &slot_info::name);
    t.field("desc", &slot_info::desc);
    t.field("info", &slot_info::info);
}

ENG_DESCRIBE(store_stats, eng::Component) {
    t.field("list_store_arr", &store_stats::list_store_arr);
    t.field("list_store2_arr", &store_stats::list_store2_arr);
    t.field("list_stall_arr", &store_stats::list_stall_arr);
    t.field("list_magicstore_arr", &store_stats::list_magicstore_arr);
    t.field("target_num_inven", &store_stats::target_num_inven);
    t.field("target_inven", &store_stats::target_inven);
    t.field("frame_drop", &store_stats::frame_drop);
    t.field("cart", &store_stats::cart);
    t.field("target_details", &store_stats::target_details);
    t.op("GetShoreLength", &store_stats::GetShoreLength);
    t.op("click_target_inven", &store_stats::click_target_inven);
    t.op("ask_drop", &store_stats::ask_drop);
    t.op("ask_drop_vaccia", &store_stats::ask_drop_vaccia);
    t.op("ask_drop_no", &store_stats::ask_drop_no);
    t.op("btn_drop_inven", &store_stats::btn_drop_inven);
    t.op("show_target_details", &store_stats::show_target_details);
    t.op("btn_machine_upgrade", &store_stats::btn_machine_upgrade);
    t.op("btn_machine_upgrade_sub", &store_stats::btn_machine_upgrade_sub);
    t.op("check_machine_levelup", &store_stats::check_machine_levelup);
}

}  // namespace game
