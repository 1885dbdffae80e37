// The start of a game day and the day count.

#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"

namespace game {

void world_stats::day_reset() {
    // The field's piles, safes and objects refilled, the townspeople and entrance icons,
    // the day marker, phase and background, time_onoff: with the day cycle.
    // check_PlayerhelthData, check_weight: with the hero's condition.
    // The night objects hidden: with the day cycle.
    // bank_guem_ri_oneshot: with the bank.
    check_day();
    // The new-day notice (kind 16): with the notices.
    // npc_buy_food_boy on days below 6, npc_coin_to_gems on odd days: with the day cycle.
}

void world_stats::check_day() {
    day += 1;
    // text_day ("00"): with the day cycle.
    SaveStore store(engine());
    store.set(keys::Day, day);
    store.save();
}

}  // namespace game
