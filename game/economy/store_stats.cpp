/*
 * Registers list_store, slot_info and store_stats with the engine, giving fields and methods the
 * string names they can be reached by. No game rule is applied here. The fields hold the shared
 * state of the shop screens: what is selected, the highlights, and the texts that show prices and
 * details. For the item counters, the map, the training hall and the bag, control runs in two
 * steps: a click_target method stores the selection, and a later buy, upgrade, use or drop method
 * reads it back. The click therefore has to come first.
 */
#include "game/economy/store_stats.hpp"

#include "engine/core/object.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

// A plain struct without a component base. target is the highlight that select switches on and
// off, and may be null; item_num is a row of item_arr, where the price comes from.
ENG_DESCRIBE(list_store, void) {
    t.field("target", &list_store::target);
    t.field("item_num", &list_store::item_num);
}

// root shows or hides the whole panel. The other parts are optional, since show_target_details
// tests each one before writing. name and desc receive terms to be localized, while info receives
// finished text.
ENG_DESCRIBE(slot_info, void) {
    t.field("root", &slot_info::root);
    t.field("picture", &slot_info::picture);
    t.field("name", &slot_info::name);
    t.field("desc", &slot_info::desc);
    t.field("info", &slot_info::info);
}

// Each quoted name is a literal separate from the member pointer beside it. Renaming a member does
// not change the string, and whatever looks the entry up by name depends on that spelling.
ENG_DESCRIBE(store_stats, eng::Component) {
    // The position in this list is the index that click_target_store expects; the other three item
    // counters work the same way with their own lists.
    t.field("list_store_arr", &store_stats::list_store_arr);
    t.field("list_store2_arr", &store_stats::list_store2_arr);
    t.field("list_stall_arr", &store_stats::list_stall_arr);
    t.field("list_magicstore_arr", &store_stats::list_magicstore_arr);
    t.field("target_num_store", &store_stats::target_num_store);
    t.field("target_num_store2", &store_stats::target_num_store2);
    t.field("target_num_stall", &store_stats::target_num_stall);
    t.field("target_num_magicstore", &store_stats::target_num_magicstore);
    t.field("text_price_store", &store_stats::text_price_store);
    t.field("text_price_store2", &store_stats::text_price_store2);
    t.field("text_price_stall", &store_stats::text_price_stall);
    t.field("text_price_magicstore", &store_stats::text_price_magicstore);
    t.field("target_sot", &store_stats::target_sot);
    t.field("target_num_sot", &store_stats::target_num_sot);
    t.field("text_price_sot", &store_stats::text_price_sot);
    t.field("text_button_sot", &store_stats::text_button_sot);
    t.field("m_spPayMent", &store_stats::m_spPayMent);
    t.field("m_imgPayMent", &store_stats::m_imgPayMent);
    // The order must follow area_spot in shop_travel.cpp, since one index picks both the highlight
    // and the destination.
    t.field("target_map", &store_stats::target_map);
    t.field("target_num_map", &store_stats::target_num_map);
    t.field("target_status", &store_stats::target_status);
    t.field("target_num_status", &store_stats::target_num_status);
    t.field("text_price_status", &store_stats::text_price_status);
    t.field("target_cookie", &store_stats::target_cookie);
    t.field("target_num_cookie", &store_stats::target_num_cookie);
    t.field("target_vaccine", &store_stats::target_vaccine);
    t.field("target_num_vaccine", &store_stats::target_num_vaccine);
    t.field("thisTargetVaccinNum", &store_stats::thisTargetVaccinNum);
    t.field("closeBtn", &store_stats::closeBtn);
    t.field("sell_food_time", &store_stats::sell_food_time);
    t.field("sell_gold_time", &store_stats::sell_gold_time);
    // One number covers bag and pocket: below 30 a bag slot, from 30 up a pocket slot. Using,
    // feeding, dropping and the details all read it.
    t.field("target_num_inven", &store_stats::target_num_inven);
    // Indexed by the same number as target_num_inven, so the pocket's highlights start at position
    // 30.
    t.field("target_inven", &store_stats::target_inven);
    t.field("frame_drop", &store_stats::frame_drop);
    // Its active state decides whether ask_drop accepts bag slots; a null cart counts as inactive.
    t.field("cart", &store_stats::cart);
    // Order matters: entry 0 describes a bag stack, entry 1 a pocket item.
    t.field("target_details", &store_stats::target_details);
    t.op("GetShoreLength", &store_stats::GetShoreLength);
    t.op("click_target_inven", &store_stats::click_target_inven);
    t.op("ask_drop", &store_stats::ask_drop);
    // Also called by ask_drop when there is no active cart.
    t.op("ask_drop_vaccia", &store_stats::ask_drop_vaccia);
    t.op("ask_drop_no", &store_stats::ask_drop_no);
    t.op("btn_drop_inven", &store_stats::btn_drop_inven);
    t.op("show_target_details", &store_stats::show_target_details);
    t.op("click_target_store", &store_stats::click_target_store);
    t.op("click_target_store2", &store_stats::click_target_store2);
    t.op("click_target_stall", &store_stats::click_target_stall);
    t.op("click_target_magicstore", &store_stats::click_target_magicstore);
    t.op("buy_store_item", &store_stats::buy_store_item);
    t.op("buy_store2_item", &store_stats::buy_store2_item);
    t.op("buy_stall_item", &store_stats::buy_stall_item);
    t.op("buy_magicstore_item", &store_stats::buy_magicstore_item);
    // Works without a click beforehand, because the pub sells one fixed item.
    t.op("buy_pub_item", &store_stats::buy_pub_item);
    t.op("click_target_sot", &store_stats::click_target_sot);
    t.op("check_sot_button", &store_stats::check_sot_button);
    t.op("buy_sot_item", &store_stats::buy_sot_item);
    t.op("click_target_map", &store_stats::click_target_map);
    t.op("buy_map_teleport", &store_stats::buy_map_teleport);
    // Runs as the last part of buy_map_teleport, which tests the diamond balance first; this
    // method does not.
    t.op("teleport_bought", &store_stats::teleport_bought);
    t.op("home_teleport", &store_stats::home_teleport);
    t.op("click_target_status", &store_stats::click_target_status);
    t.op("upgrade_status", &store_stats::upgrade_status);
    // Called after both a click and an upgrade, so the caption changes as soon as a skill reaches
    // its highest level.
    t.op("show_status_price", &store_stats::show_status_price);
    t.op("click_target_cookie", &store_stats::click_target_cookie);
    t.op("buy_cookie", &store_stats::buy_cookie);
    t.op("cookie_price", &store_stats::cookie_price);
    t.op("click_target_vaccine", &store_stats::click_target_vaccine);
    t.op("make_vaccine", &store_stats::make_vaccine);
    t.op("WatchAndToVaccin", &store_stats::WatchAndToVaccin);
    t.op("MakeVaccineAgain", &store_stats::MakeVaccineAgain);
    // btn_use_pocket_HP and the water and food variants of btn_feed_pocket are not registered:
    // they take a pocket reference, which these entry points find from the selection.
    t.op("btn_use_pocket", &store_stats::btn_use_pocket);
    t.op("btn_feed_pocket", &store_stats::btn_feed_pocket);
    // Ignores the selection and searches the bag for the medicine itself.
    t.op("btn_revive_pocket", &store_stats::btn_revive_pocket);
    t.op("btn_npc_trade0", &store_stats::btn_npc_trade0);
    t.op("btn_npc_trade1", &store_stats::btn_npc_trade1);
    t.op("btn_npc_trade2", &store_stats::btn_npc_trade2);
    t.op("btn_npc_trade3", &store_stats::btn_npc_trade3);
    t.op("btn_npc_trade4", &store_stats::btn_npc_trade4);
    t.op("btn_npc_trade5", &store_stats::btn_npc_trade5);
    t.op("btn_npc_exchange_1", &store_stats::btn_npc_exchange_1);
    t.op("btn_npc_purchasefood", &store_stats::btn_npc_purchasefood);
    t.op("btn_npc_goldtodia", &store_stats::btn_npc_goldtodia);
    t.op("btn_npc_buysavedrug", &store_stats::btn_npc_buysavedrug);
    t.op("btn_npc_buyfeiji", &store_stats::btn_npc_buyfeiji);
    t.op("btn_npc_buyfeiji01", &store_stats::btn_npc_buyfeiji01);
    t.op("sellall_junkshop", &store_stats::sellall_junkshop);
    t.op("sellunUseful_junkshop", &store_stats::sellunUseful_junkshop);
    t.op("sell_junkshop", &store_stats::sell_junkshop);
    t.op("btn_machine_upgrade", &store_stats::btn_machine_upgrade);
    t.op("btn_machine_upgrade_sub", &store_stats::btn_machine_upgrade_sub);
    t.op("check_machine_levelup", &store_stats::check_machine_levelup);
}

}  // namespace game
