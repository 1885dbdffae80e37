// The townspeople's trades: money, medicine and diamonds for each other or for particular
// loot. The food-buying boy and the coin changer leave after every fifth trade of a run.

#include <cstdint>

#include "engine/core/object.hpp"
#include "game/core/game_script.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

namespace {

constexpr int32_t revival_medicine = 17;
constexpr int32_t food_for_the_boy = 5;  // the pocket item he buys
constexpr int32_t fever_drink = 9;       // the pocket item that starts a fever
constexpr int32_t visits_before_leaving = 5;

world_stats& world() {
    return *h::script->_world;
}

void traded(bool money_changed, int32_t sound = menu_sound::purchase) {
    if (money_changed) world().check_moneyData();
    world().effect_success();
    world().sound_play(sound);
}

/// Takes one piece of `source` from the first stack holding it.
bool take_piece(int32_t source) {
    for (inven& slot : h::script->_inven_stats->inven_arr)
        if (slot.stats == 1 && slot.item == source && slot.item_num > 0) {
            --slot.item_num;
            world().check_inven();  // empties the stack when its last piece went
            world().check_weight();
            return true;
        }
    world().effect_systemtext(notice::item);
    return false;
}

/// Takes the first pocket slot holding `item`.
bool take_pocket_item(int32_t item) {
    for (pocket& slot : h::script->_inven_stats->pocket_arr)
        if (slot.stats == 1 && slot.item == item) {
            slot.stats = 0;
            world().check_pocket();
            world().check_weight();
            return true;
        }
    world().effect_systemtext(notice::item);
    return false;
}

bool on_show(const eng::Ref<eng::Object>& townsperson) {
    return townsperson && townsperson->active_self();
}

}  // namespace

void store_stats::btn_npc_trade0() {
    if (world().gold < 500000) return world().effect_systemtext(notice::money);
    world().gold -= 500000;
    world().drug += 1000;
    traded(true);
    h::script->_quest->quest_plus(17, 1);
}

void store_stats::btn_npc_trade1() {
    if (world().dia < 1) return world().effect_systemtext(notice::diamond);
    world().dia -= 1;
    world().gold += 50000;
    traded(true);
    h::script->_quest->quest_plus(17, 1);
}

void store_stats::btn_npc_trade2() {
    if (world().drug < 500) return world().effect_systemtext(notice::medicines);
    world().drug -= 500;
    world().gold += 250000;
    traded(true);
    h::script->_quest->quest_plus(17, 1);
}

void store_stats::btn_npc_trade3() {
    world_stats& w = world();
    // Tested before the drink is taken, so a running fever costs nothing.
    if (w.IsInFever) return w.effect_systemtext(notice::running);
    if (!take_pocket_item(fever_drink)) return;
    w.start_fever(false);
    traded(false);
    h::script->_quest->quest_plus(17, 1);
}

void store_stats::btn_npc_trade4() {
    if (!take_piece(47)) return;
    world().dia += 1;
    traded(true);
    h::script->_quest->quest_plus(17, 1);
}

void store_stats::btn_npc_trade5() {
    if (!take_piece(48)) return;
    world().drug += 2000;
    traded(true);
    h::script->_quest->quest_plus(17, 1);
}

void store_stats::btn_npc_exchange_1() {
    if (world().dia < 20) return world().effect_systemtext(notice::diamond);
    world().dia -= 20;
    world().drug += 1000;
    traded(true);
    h::script->_quest->quest_plus(17, 1);
}

void store_stats::btn_npc_purchasefood() {
    world_stats& w = world();
    if (!on_show(w.npc_buy_food_boy)) return w.effect_systemtext(notice::boygone);
    if (!take_pocket_item(food_for_the_boy)) return;
    w.gold += 10000;
    traded(true);
    if (++sell_food_time % visits_before_leaving == 0) w.npc_buy_food_boy->SetActive(false);
}

void store_stats::btn_npc_goldtodia() {
    world_stats& w = world();
    if (w.gold < 100000) return w.effect_systemtext(notice::coins);
    if (!on_show(w.npc_coin_to_gems)) return w.effect_systemtext(notice::boygone);
    w.gold -= 100000;
    w.dia += 1;
    traded(true);
    if (++sell_gold_time % visits_before_leaving == 0) w.npc_coin_to_gems->SetActive(false);
}

void store_stats::btn_npc_buysavedrug() {
    world_stats& w = world();
    if (w.dia < 5) return w.effect_systemtext(notice::diamond);
    auto& stacks = h::script->_inven_stats->inven_arr;
    inven* into = nullptr;
    for (inven& slot : stacks)
        if (slot.stats == 1 && slot.item == revival_medicine) {
            into = &slot;
            break;
        }
    if (!into)
        for (inven& slot : stacks)
            if (slot.stats != 1) {
                into = &slot;
                into->stats = 1;
                into->item = revival_medicine;
                into->item_num = 0;
                break;
            }
    if (!into) return w.effect_systemtext(notice::cartfull);
    ++into->item_num;
    w.dia -= 5;
    w.check_inven();
    w.check_weight();
    traded(true, menu_sound::trade);
}

void store_stats::btn_npc_buyfeiji() {
    if (!take_piece(49)) return;
    world().gold += 5000000;
    traded(true);
}

void store_stats::btn_npc_buyfeiji01() {
    if (!take_piece(46)) return;
    world().gold += 5000000;
    traded(true);
}

}  // namespace game
