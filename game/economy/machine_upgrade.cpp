// Raising a home machine's level with junk from the inventory: each press takes only what
// the level still misses of its two materials, and the level rises once both are in.

#include <algorithm>

#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"

namespace game {

namespace {

/// The upgrade row machine `m` works on, or null at the top level (or a bad number).
const machine_upgrade* upgrade_row(const Registry& r, int32_t m) {
    const world_stats& world = *r.world;
    if (m < 0 || static_cast<size_t>(m) >= world.machine_level.size()) return nullptr;
    const auto& rows = r.tables->machine_upgrade_arr;
    const int32_t level = world.machine_level[m];
    return level >= 0 && static_cast<size_t>(level) < rows.size() ? &rows[level] : nullptr;
}

/// Moves what is still missing of `source` out of the slot into `now`.
void take_missing(inven& slot, int32_t source, int32_t max, int32_t& now) {
    if (slot.stats != 1 || slot.item != source || now >= max) return;
    const int32_t missing = max - now;
    if (slot.item_num > missing) {
        slot.item_num -= missing;
        now += missing;
    } else {
        now += slot.item_num;
        slot.item_num = 0;
        slot.stats = 0;
    }
}

}  // namespace

void store_stats::btn_machine_upgrade(int32_t machine) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    if (const machine_upgrade* row = upgrade_row(r, machine)) {
        const auto& slots = r.slots->inven_arr;
        const bool found = std::any_of(slots.begin(), slots.end(), [row](const inven& slot) {
            return slot.stats == 1 && (slot.item == row->item0 || slot.item == row->item1);
        });
        if (found) {
            world.sound_play(menu_sound::repair);
            btn_machine_upgrade_sub(machine);
        } else {
            world.effect_systemtext(notice::deliver_tips);
        }
    }
    check_machine_levelup(machine);
    world.check_inven();  // redraws what the materials left and stores it
    world.check_weight();
    world.check_machine();
    world.Save_machinedata();
}

void store_stats::btn_machine_upgrade_sub(int32_t machine) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const machine_upgrade* row = upgrade_row(r, machine);
    if (!row) return;
    machine_group& group = r.tables->machine_arr[machine];
    for (inven& slot : r.slots->inven_arr) {
        take_missing(slot, row->item0, row->item0_max, group.item0_now);
        take_missing(slot, row->item1, row->item1_max, group.item1_now);
    }
}

void store_stats::check_machine_levelup(int32_t machine) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const machine_upgrade* row = upgrade_row(r, machine);
    if (!row) return;
    machine_group& group = r.tables->machine_arr[machine];
    if (group.item0_now < row->item0_max || group.item1_now < row->item1_max) return;
    world_stats& world = *r.world;
    world.machine_level[machine] += 1;
    group.item0_now = 0;
    group.item1_now = 0;
    world.effect(effect::celebration);
}

}  // namespace game
