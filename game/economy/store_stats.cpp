#include "game/economy/store_stats.hpp"

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(list_store, void) {
    t.field("target", &list_store::target);
    t.field("item_num", &list_store::item_num);
}

ENG_DESCRIBE(store_stats, eng::Component) {
    t.field("list_store_arr", &store_stats::list_store_arr);
    t.field("list_store2_arr", &store_stats::list_store2_arr);
    t.field("list_stall_arr", &store_stats::list_stall_arr);
    t.field("list_magicstore_arr", &store_stats::list_magicstore_arr);
    t.op("btn_machine_upgrade", &store_stats::btn_machine_upgrade);
    t.op("btn_machine_upgrade_sub", &store_stats::btn_machine_upgrade_sub);
    t.op("check_machine_levelup", &store_stats::check_machine_levelup);
}

}  // namespace game
