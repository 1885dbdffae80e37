// The townspeople's trades: money, medicine and diamonds for each other or for particular
// loot. The food-buying boy and the coin changer leave after every fifth trade of a run.

#include <cstdint>

#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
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

// The shared ending of a trade that went through. Callers change the balances first, since
// check_moneyData runs here; only the fever trade passes false, as it moves no money.
void traded(const Registry& r, bool money_changed, int32_t sound = menu_sound::purchase) {
    if (money_changed) r.world->check_moneyData();
    r.world->effect_success();
    r.world->sound_play(sound);
}

/// Takes one piece of `source` from the first stack holding it.
bool take_piece(const Registry& r, int32_t source) {
    // Only the first match gives a piece: stacks of 4 and 7 become 3 and 7.
    for (inven& slot : r.slots->inven_arr)
        if (slot.stats == 1 && slot.item == source && slot.item_num > 0) {
            --slot.item_num;
            r.world->check_inven();  // empties the stack when its last piece went
            r.world->check_weight();
            return true;
        }
    // The refusal is shown here, so a caller that gets false just returns, having paid out
    // nothing.
    r.world->effect_systemtext(notice::item);
    return false;
}

/// Takes the first pocket slot holding `item`.
bool take_pocket_item(const Registry& r, int32_t item) {
    for (pocket& slot : r.slots->pocket_arr)
        if (slot.stats == 1 && slot.item == item) {
            // A pocket slot holds a single item, so marking it empty is the whole removal.
            slot.stats = 0;
            r.world->check_pocket();
            r.world->check_weight();
            return true;
        }
    r.world->effect_systemtext(notice::item);
    return false;
}

// False for an unset reference as well as a hidden figure, so after a true result callers may use
// the reference without another null test.
bool on_show(const eng::Ref<eng::Object>& townsperson) {
    return townsperson && townsperson->active_self();
}

}  // namespace

void store_stats::btn_npc_trade0() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    // The balance is tested before anything moves: 499999 coins are refused, 500000 pass and leave
    // 0.
    if (r.world->gold < 500000) return r.world->effect_systemtext(notice::money);
    r.world->gold -= 500000;
    r.world->drug += 1000;
    traded(r, true);
    r.quests->quest_plus(17, 1);
}

// One diamond brings 50000 coins, while btn_npc_goldtodia asks 100000 for one, so going there and
// back loses half.
void store_stats::btn_npc_trade1() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (r.world->dia < 1) return r.world->effect_systemtext(notice::diamond);
    r.world->dia -= 1;
    r.world->gold += 50000;
    traded(r, true);
    r.quests->quest_plus(17, 1);
}

// Pays 500 coins for each medicine, the same rate btn_npc_trade0 charges, so buying 1000 and
// selling them in two presses comes out even.
void store_stats::btn_npc_trade2() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (r.world->drug < 500) return r.world->effect_systemtext(notice::medicines);
    r.world->drug -= 500;
    r.world->gold += 250000;
    traded(r, true);
    r.quests->quest_plus(17, 1);
}

void store_stats::btn_npc_trade3() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& w = *r.world;
    // Tested before the drink is taken, so a running fever costs nothing.
    if (w.IsInFever) return w.effect_systemtext(notice::running);
    if (!take_pocket_item(r, fever_drink)) return;
    w.start_fever(false);
    traded(r, false);
    r.quests->quest_plus(17, 1);
}

// The loot is taken before the diamond is added, so a press without source 47 ends with
// take_piece's notice.
void store_stats::btn_npc_trade4() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (!take_piece(r, 47)) return;
    r.world->dia += 1;
    traded(r, true);
    r.quests->quest_plus(17, 1);
}

void store_stats::btn_npc_trade5() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (!take_piece(r, 48)) return;
    r.world->drug += 2000;
    traded(r, true);
    r.quests->quest_plus(17, 1);
}

void store_stats::btn_npc_exchange_1() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (r.world->dia < 20) return r.world->effect_systemtext(notice::diamond);
    r.world->dia -= 20;
    r.world->drug += 1000;
    traded(r, true);
    r.quests->quest_plus(17, 1);
}

void store_stats::btn_npc_purchasefood() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& w = *r.world;
    // Asked before the pocket is touched, so the food is not lost when the boy is away.
    if (!on_show(w.npc_buy_food_boy)) return w.effect_systemtext(notice::boygone);
    if (!take_pocket_item(r, food_for_the_boy)) return;
    w.gold += 10000;
    traded(r, true);
    // The count is raised first and not reset here: starting from 0, trades 1 to 4 leave him
    // standing, and the 5th and 10th hide him.
    if (++sell_food_time % visits_before_leaving == 0) w.npc_buy_food_boy->SetActive(false);
}

void store_stats::btn_npc_goldtodia() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& w = *r.world;
    // Coins are tested before presence, so a player with too few gets the coins notice even when
    // the changer is gone.
    if (w.gold < 100000) return w.effect_systemtext(notice::coins);
    if (!on_show(w.npc_coin_to_gems)) return w.effect_systemtext(notice::boygone);
    w.gold -= 100000;
    w.dia += 1;
    traded(r, true);
    if (++sell_gold_time % visits_before_leaving == 0) w.npc_coin_to_gems->SetActive(false);
}

// Finds a place for the medicine before charging: the first stack already holding it, otherwise
// the first empty slot. The 5 diamonds go only once a place is found.
void store_stats::btn_npc_buysavedrug() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& w = *r.world;
    if (w.dia < 5) return w.effect_systemtext(notice::diamond);
    auto& stacks = r.slots->inven_arr;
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
                // Drops any count left in the emptied slot, so the increment below makes a new
                // stack of exactly 1.
                into->item_num = 0;
                break;
            }
    // Reached with null only if no stack holds the medicine and no slot is empty; no slot has been
    // changed and no diamonds spent by then.
    if (!into) return w.effect_systemtext(notice::cartfull);
    ++into->item_num;
    w.dia -= 5;
    w.check_inven();
    w.check_weight();
    traded(r, true, menu_sound::trade);
}

// Same order as the other loot trades, piece first and coins after, but without a step for quest
// 17.
void store_stats::btn_npc_buyfeiji() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (!take_piece(r, 49)) return;
    r.world->gold += 5000000;
    traded(r, true);
}

void store_stats::btn_npc_buyfeiji01() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (!take_piece(r, 46)) return;
    r.world->gold += 5000000;
    traded(r, true);
}

}  // namespace game
