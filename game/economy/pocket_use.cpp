// What the hero does with a pocket item: heals himself, feeds the zombie; and reviving her
// with the revival medicine and diamonds.

#include <cmath>

#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

namespace {

// A selection number of 30 is slot 0 and 34 is slot 4; lower numbers belong to the bag.
// store_selection.cpp keeps its own constant with this name and value, so the two must change
// together.
constexpr int32_t pocket_numbers = 30;  // selection numbers from here are pocket slots
// The medicine's item number, then the pieces and the diamonds that one revival takes.
constexpr int32_t revival_medicine = 17, revival_pieces = 5, revival_diamonds = 15;
constexpr int32_t home_buttons = 1;

/// The selected pocket slot when it is occupied.
pocket* selected_pocket(const Registry& r, int32_t number) {
    auto& pockets = r.slots->pocket_arr;
    // A bag selection such as 12 gives -18 here. The sign test has to come before the cast, which
    // would turn it into a huge index.
    const int32_t i = number - pocket_numbers;
    if (i < 0 || static_cast<size_t>(i) >= pockets.size()) return nullptr;
    pocket& slot = pockets[static_cast<size_t>(i)];
    // The pointer leads into pocket_arr itself, so a caller that sets stats to 0 empties the real
    // slot.
    return slot.stats == 1 ? &slot : nullptr;
}

// Cuts the fraction off, so an effect of 12.7 counts as 12. An item number outside the table
// counts as 0.
float effect_of(const Registry& r, int32_t item) {
    const auto& items = r.tables->item_arr;
    return item >= 0 && static_cast<size_t>(item) < items.size()
               ? std::trunc(items[static_cast<size_t>(item)].effect)
               : 0;
}

}  // namespace

void store_stats::btn_use_pocket() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    pocket* slot = selected_pocket(r, target_num_inven);
    if (!slot) return;
    // Items 11 and 12 heal. Of the rest, 13 to 30 except 28 get the equipment notice, and every
    // other number, 28 included, gets the feedwife notice; neither notice uses up the item.
    if (slot->item == 11 || slot->item == 12) {
        btn_use_pocket_HP(*slot);
    } else if (slot->item >= 13 && slot->item <= 30 && slot->item != 28) {
        world.effect_systemtext(notice::equipment);
    } else {
        world.effect_systemtext(notice::feedwife);
    }
    world.check_pocket();
    world.check_weight();
}

void store_stats::btn_use_pocket_HP(pocket& slot) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    // At full health the method leaves before the slot is emptied, so the item is kept.
    if (world.player_HP >= world.max_health()) return;
    world.player_HP += effect_of(r, slot.item);
    // Only stats is cleared. The slot still carries its old item number, so readers must test
    // stats first.
    slot.stats = 0;
    world.check_PlayerhelthData();
    world.effect_success();
    world.sound_play(menu_sound::health_item);
}

void store_stats::btn_feed_pocket() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    // Any state above plain refuses food and water, whatever is selected.
    if (world.zombie_stats[0] > zombie_rules::plain) {
        world.effect_systemtext(notice::deadzombie);
        world.check_inven_button(home_buttons);
        return;
    }
    pocket* slot = selected_pocket(r, target_num_inven);
    if (!slot) {
        world.effect_systemtext(notice::feed_tips);
        return;
    }
    // 0 to 4 count as water and 5 to 10 as food; any other item stays in its slot.
    if (slot->item >= 0 && slot->item <= 4)
        btn_feed_pocket_water(*slot);
    else if (slot->item >= 5 && slot->item <= 10)
        btn_feed_pocket_food(*slot);
    world.check_pocket();
    world.check_weight();
}

void store_stats::btn_feed_pocket_water(pocket& slot) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    world.zombie_water += effect_of(r, slot.item);
    // Items 0 and 1 advance quests 1 and 2; water items 2 to 4 count for no quest here.
    if (slot.item == 0 || slot.item == 1) r.quests->quest_plus(slot.item + 1, 1);
    slot.stats = 0;
    world.check_PlayerhelthData();
    world.effect_yum();
}

void store_stats::btn_feed_pocket_food(pocket& slot) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    world.zombie_food += effect_of(r, slot.item);
    // Items 5 and 6 advance quests 3 and 4, following on from the two for water.
    if (slot.item == 5 || slot.item == 6) r.quests->quest_plus(slot.item - 2, 1);
    slot.stats = 0;
    world.check_PlayerhelthData();
    world.effect_yum();
}

void store_stats::btn_revive_pocket() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    if (world.zombie_stats[0] != zombie_rules::dead) {
        world.check_inven_button(home_buttons);
        return;
    }
    // Both costs are tested before either is taken, so a refusal leaves medicine and diamonds
    // untouched. When both are short, the diamond notice is the one shown.
    if (world.dia < revival_diamonds) {
        world.effect_systemtext(notice::diamond);
        return;
    }
    // One stack must hold all five pieces: stacks of 3 and 2 are not added up. The first stack
    // that is large enough pays.
    inven* stack = nullptr;
    for (inven& slot : r.slots->inven_arr)
        if (slot.stats == 1 && slot.item == revival_medicine && slot.item_num >= revival_pieces) {
            stack = &slot;
            break;
        }
    if (!stack) {
        world.effect_systemtext(notice::item);
        return;
    }
    stack->item_num -= revival_pieces;
    world.dia -= revival_diamonds;
    world.check_moneyData();
    world.effect_success();
    r.hero_stats->effectsound_play(effect_sound::celebration);
    // Back at plain, she passes the state test in btn_feed_pocket again. Food and water restart at
    // 100, whatever they were before.
    world.zombie_stats[0] = zombie_rules::plain;
    world.zombie_food = world.zombie_water = 100;
    world.check_PlayerhelthData();
    world.check_zombie_stats();
    world.check_inven_button(home_buttons);
    world.effect_refresh();
    world.check_inven();
    world.check_weight();
}

}  // namespace game
