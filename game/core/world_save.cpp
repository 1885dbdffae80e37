// The world's saves: each writes its keys in their stored formats, every list with exactly
// its table's length, then makes the store durable.

#include "game/core/all_stats.hpp"
#include "game/core/save_store.hpp"
#include "game/core/table_columns.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

// The three lists are parallel: value i of each belongs to slot i. Load_invendata() expects the
// slot count in each, so they are written together and whole, empty slots included.
void world_stats::Save_invendata() {
    SaveStore store(engine());
    const auto& slots = registry().slots->inven_arr;
    store.set(keys::Inven_stats, column(slots, &inven::stats));
    store.set(keys::Inven_item, column(slots, &inven::item));
    store.set(keys::Inven_item_num, column(slots, &inven::item_num));
    store.save();
}

void world_stats::Save_poketdata() {
    SaveStore store(engine());
    const auto& slots = registry().slots->pocket_arr;
    store.set(keys::Poket_stats, column(slots, &pocket::stats));
    store.set(keys::Poket_item, column(slots, &pocket::item));
    store.save();
}

// Cartget gets a value for every cart, so a stored list of nine is brought to full length by the
// first save. Gold, dia, drug and day are loaded along with these values but not written here.
void world_stats::Save_playerdata() {
    SaveStore store(engine());
    const player_stats& hero = *registry().hero_stats;
    store.set(keys::Cartget, column(registry().tables->cart_arr, &cart_stats::get));
    store.set(keys::Use_cart, use_cart);
    store.set(keys::Skilllevel, column(hero.player_arr, &player_stats_arr::player_skilllevel));
    store.set(keys::Skillexp, column(hero.player_arr, &player_stats_arr::player_skillexp));
    store.set(keys::Player_levelpoint, hero.level_point);
    store.set(keys::Player_level, hero.player_level);
    store.set(keys::Player_exp, hero.player_exp);
    store.save();
}

// Covers quest_arr only; a change in quest_sub_arr is not stored by this call.
void world_stats::Save_questdata() {
    SaveStore store(engine());
    const auto& once = registry().quests->quest_arr;
    store.set(keys::Quest_stats, column(once, &quest::stats));
    store.set(keys::Quest_achievement_ing, column(once, &quest::achievement_ing));
    store.save();
}

void world_stats::Save_machinedata() {
    SaveStore store(engine());
    const auto& machines = registry().tables->machine_arr;
    store.set(keys::Machine_item00, column(machines, &machine_group::item0_now));
    store.set(keys::Machine_item01, column(machines, &machine_group::item1_now));
    store.set(keys::Machine_level, machine_level);
    store.save();
}

// Load_zombiedata() ends with this call, so a group 4 list it had to extend with zeros is stored
// at the table's length.
void world_stats::Save_zombiedata() {
    SaveStore store(engine());
    const auto& groups = registry().tables->zombie_group_arr;
    const auto open = [&](size_t group) {
        return column(groups[group].zombie_group_arr, &game::zombie_stats::open);
    };
    store.set(keys::Zombie0_open, open(0));
    store.set(keys::Zombie1_open, open(1));
    store.set(keys::Zombie2_open, open(2));
    store.set(keys::Zombie3_open, open(3));
    // Key and group numbers cross here: Zombie5_open holds group 4 and Zombie4_open holds group 5.
    // The load crosses them the same way, so straightening one side alone would mix up stored
    // games.
    store.set(keys::Zombie5_open, open(4));
    // Group 5 is stored as a single number for its first form, not as a list, and is left out when
    // the group has no forms.
    if (!groups[5].zombie_group_arr.empty())
        store.set(keys::Zombie4_open, groups[5].zombie_group_arr[0].open);
    store.save();
}

// Writes the exact values, not the rounded ones on the status.
void world_stats::Save_playerhelthdata() {
    SaveStore store(engine());
    store.set(keys::Player_HP, player_HP);
    store.set(keys::Generator, generator);
    store.set(keys::Zombie_food, zombie_food);
    store.set(keys::Zombie_water, zombie_water);
    store.save();
}

// The time is what remains of the change. Load_zombie_stats() takes the time away off it: 600
// stored and 200 away resume at 400, and never below 3.
void world_stats::Save_zombie_changing() {
    SaveStore store(engine());
    store.set(keys::Zombie_changing, zombie_change_ing);
    store.set(keys::Zombie_changing_time, zombie_change_time);
    store.set(keys::Zombie_changing_group, zombie_change_group);
    store.set(keys::Zombie_stats0, zombie_stats[0]);
    store.set(keys::Zombie_stats1, zombie_stats[1]);
    store.save();
}

void world_stats::Save_systemdata() {
    SaveStore store(engine());
    const player_stats& hero = *registry().hero_stats;
    store.set(keys::Atkplus_onoff, hero.atk_plus_onoff);
    // Goes with the flag above: the load reads the time only when the flag is 1, and with 120
    // stored and 50 away grants the remaining 70.
    store.set(keys::Atk_plustime, hero.atk_plustime);
    store.set(keys::Vaccine_playAD, vaccine_playAD);
    if (ADdelay_onoff == 1) {
        store.set(keys::Ad_delay, ADdelay);
        store.set(keys::Ad_delay_onoff, ADdelay_onoff);
    }
    store.set(keys::Savings, savings);
    store.set(keys::Guem_ri, guem_ri_data);
    store.save();
}

}  // namespace game
