// The world's loads: stored values into the state and the tables, with the time away
// (`Interval`) credited where it counts. Lists of another length than their table read as
// the key's default, except the three mismatches stored games have: a 9-value cart list,
// pocket lists of any length, and a short group 4 list.

#include <algorithm>
#include <vector>

#include "engine/core/object.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/save_text.hpp"
#include "game/core/singletone.hpp"
#include "game/core/table_columns.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

namespace {

/// A running change never ends during its load and always shows at least this long.
constexpr int32_t min_resumed_change = 3;

/// Lists written before the tenth cart existed have nine values: the tenth is not owned.
/// A list still short after that one value is no stored game's and reads as the default.
std::vector<int32_t> cart_ownership(const SaveStore& store, size_t carts) {
    std::string text = store.text(keys::Cartget);
    if (split_list(text).size() < carts) text += ",0";
    std::optional<std::vector<int32_t>> owned = parse_list(text, &parse_int32);
    if (!owned || owned->size() != carts) owned = parse_list(keys::Cartget.fallback, &parse_int32);
    return *owned;
}

template <class Array, class T>
void copy_into(Array& target, const std::vector<T>& values) {
    std::copy_n(values.begin(), std::min(values.size(), target.size()), target.begin());
}

}  // namespace

void world_stats::Load_playerdata() {
    const SaveStore store(engine());
    player_stats& hero = *registry().hero_stats;
    all_stats& tables = *registry().tables;
    set_column(hero.player_arr, &player_stats_arr::player_skilllevel,
               store.integers(keys::Skilllevel, hero.player_arr.size()));
    set_column(hero.player_arr, &player_stats_arr::player_skillexp,
               store.reals(keys::Skillexp, hero.player_arr.size()));
    set_column(tables.cart_arr, &cart_stats::get, cart_ownership(store, tables.cart_arr.size()));
    hero.level_point = store.integer(keys::Player_levelpoint);
    hero.player_level = store.integer(keys::Player_level);
    hero.player_exp = store.real(keys::Player_exp);
    Load_playerdata_sub();
    use_cart = store.integer(keys::Use_cart);
}

void world_stats::Load_playerdata_sub() {
    const SaveStore store(engine());
    gold = store.long_integer(keys::PlayerGold);
    dia = store.integer(keys::PlayerDia);
    drug = store.integer(keys::PlayerDrug);
    day = store.integer(keys::Day);
}

void world_stats::Load_invendata() {
    const SaveStore store(engine());
    auto& slots = registry().slots->inven_arr;
    set_column(slots, &inven::stats, store.integers(keys::Inven_stats, slots.size()));
    set_column(slots, &inven::item, store.integers(keys::Inven_item, slots.size()));
    set_column(slots, &inven::item_num, store.integers(keys::Inven_item_num, slots.size()));
}

void world_stats::Load_poketdata() {
    const SaveStore store(engine());
    buy_pocket_sheet_data = store.get(keys::Poket_buy_sheet);
    check_pocket_sheets();
    // As many slots as values are stored, from slot 0; the rest keep their scene values.
    auto& slots = registry().slots->pocket_arr;
    set_column(slots, &pocket::stats, store.integers(keys::Poket_stats));
    set_column(slots, &pocket::item, store.integers(keys::Poket_item));
}

void world_stats::Load_questdata() {
    const SaveStore store(engine());
    quest_stats& quests = *registry().quests;
    auto& once = quests.quest_arr;
    auto& repeat = quests.quest_sub_arr;
    set_column(once, &quest::stats, store.integers(keys::Quest_stats, once.size()));
    set_column(repeat, &quest_sub::level, store.integers(keys::Quest_sub_level, repeat.size()));
    set_column(repeat, &quest_sub::now, store.integers(keys::Quest_sub_now, repeat.size()));
    set_column(once, &quest::achievement_ing,
               store.integers(keys::Quest_achievement_ing, once.size()));
}

void world_stats::Load_machinedata() {
    const SaveStore store(engine());
    auto& machines = registry().tables->machine_arr;
    set_column(machines, &machine_group::item0_now,
               store.integers(keys::Machine_item00, machines.size()));
    set_column(machines, &machine_group::item1_now,
               store.integers(keys::Machine_item01, machines.size()));
    copy_into(machine_level, store.integers(keys::Machine_level, machine_level.size()));
}

void world_stats::Load_zombiedata() {
    const SaveStore store(engine());
    auto& groups = registry().tables->zombie_group_arr;
    const auto load_group = [&](size_t group, const TextKey& key) {
        auto& forms = groups[group].zombie_group_arr;
        set_column(forms, &game::zombie_stats::open, store.integers(key, forms.size()));
    };
    load_group(0, keys::Zombie0_open);
    load_group(1, keys::Zombie1_open);
    load_group(2, keys::Zombie2_open);
    load_group(3, keys::Zombie3_open);
    // Group 4 grew after games were stored: forms beyond the stored values are not met.
    auto& group4 = groups[4].zombie_group_arr;
    std::vector<int32_t> open4 = store.integers(keys::Zombie5_open);
    open4.resize(group4.size(), 0);
    set_column(group4, &game::zombie_stats::open, open4);
    if (!groups[5].zombie_group_arr.empty())
        groups[5].zombie_group_arr[0].open = store.integer(keys::Zombie4_open);
    Save_zombiedata();
}

void world_stats::Load_playerhelthdata() {
    const SaveStore store(engine());
    player_HP = store.real(keys::Player_HP);
    generator = store.real(keys::Generator);
    zombie_food = store.real(keys::Zombie_food);
    zombie_water = store.real(keys::Zombie_water);
    // Rest at home while away; the generator charges wherever he is. The condition check
    // bounds both later.
    if (playerGPS == area::home) player_HP += static_cast<float>(Interval);
    generator += static_cast<float>(Interval);
    if (player_HP <= 15) player_HP = 35;
}

void world_stats::Load_systemdata() {
    const SaveStore store(engine());
    player_stats& hero = *registry().hero_stats;
    vaccine_playAD = store.integer(keys::Vaccine_playAD);
    hero.atk_plus_onoff = store.integer(keys::Atkplus_onoff);
    if (hero.atk_plus_onoff == 1) {
        const int32_t bonus_left = store.integer(keys::Atk_plustime);
        if (Interval < bonus_left) {
            AD_reward_atk(static_cast<int32_t>(bonus_left - Interval));
        } else {
            hero.atk_plustime = 0;
            hero.check_atkplus();
        }
    }
    savings = store.long_integer(keys::Savings);
    copy_into(guem_ri_data, store.reals(keys::Guem_ri, guem_ri_data.size()));
    if (store.integer(keys::Ad_delay_onoff) == 1) {
        const int32_t delay = store.integer(keys::Ad_delay);
        ADdelay = Interval < delay ? static_cast<int32_t>(delay - Interval) : 0;
    }
    // WAITS-FOR(ads): check_addelay, which turns the cool-down on exactly while ADdelay > 0
    if (singletone::Instance().ending_complete == 1 && final_monster)
        final_monster->SetActive(false);
}

void world_stats::Load_zombie_stats() {
    const SaveStore store(engine());
    zombie_change_ing = store.integer(keys::Zombie_changing);
    zombie_stats[0] = store.integer(keys::Zombie_stats0);
    zombie_stats[1] = store.integer(keys::Zombie_stats1);
    if (zombie_change_ing == 1) {
        StopCoroutine("zombie");
        const int32_t stored_left = store.integer(keys::Zombie_changing_time);
        zombie_change_group = store.integer(keys::Zombie_changing_group);
        const int64_t left = stored_left - Interval;
        zombie_change_time =
            left > min_resumed_change ? static_cast<int32_t>(left) : min_resumed_change;
        if (const auto& display = registry().tables->zombie_waiting_time.back())
            display->SetActive(true);
        zombie_stats[0] = zombie_rules::changing;
        // The speed-up is offered again at the price of the change's kind.
        if (const auto change = zombie_rules::change_of(zombie_change_group))
            _needDia = change->diamonds;
        offer_speed_up();
        StartCoroutine("zombie", zombie());
    }
    check_zombie_stats();
}

}  // namespace game
