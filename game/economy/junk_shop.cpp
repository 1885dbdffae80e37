// The junk shop's three sales: the whole load, the un-useful pieces, or the selected stack,
// each paid at the hero-level factor and stored at once.

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"

namespace game {

namespace {

constexpr int32_t inventory_slots = 30;  // selection numbers below this are inventory slots

/// The payout of a 32-bit total, reckoned in 64 bits so a large load at a high level
/// cannot wrap into a loss.
int64_t payout(const Registry& r, int32_t total) {
    return int64_t{total} * junk_level_factor(r.hero_stats->player_level);
}

/// The quests 11 to 15 count the pieces sold of these sources.
constexpr std::array<int32_t, 5> counted_sources = {9, 20, 26, 32, 44};
constexpr int32_t first_sale_quest = 11;

void count_sold(const Registry& r, bool skip_marked) {
    for (const inven& slot : r.slots->inven_arr) {
        if (slot.stats != 1 || (skip_marked && slot.upgrade_mark)) continue;
        for (size_t q = 0; q < counted_sources.size(); ++q)
            if (slot.item == counted_sources[q])
                r.quests->quest_plus(first_sale_quest + static_cast<int32_t>(q), slot.item_num);
    }
}

/// A sale while the tutorial stands at its junk-shop step completes that step.
void tutorial_sale(const Registry& r) {
    if (singletone::Instance().On_tutorial != tutorial_step::junk_sale) return;
    r.world->effect_success();
    r.tutorial->complete_step(tutorial_step::junk_sale);
}

/// Sells what the valuation `value` counted, empties it with `clear`.
template <class Value, class Clear>
void sell_load(const Registry& r, Value value, Clear clear, bool skip_marked) {
    world_stats& world = *r.world;
    value(world);
    const int32_t total = world.tmp_all_sellprice;
    count_sold(r, skip_marked);
    world.gold += payout(r, total);
    clear(world);
    if (total > 0) {
        world.effect_success();
        world.sound_play(menu_sound::trade);
        world.check_moneyData();
    }
    world.check_invenprice();
    r.quests->quest_plus(27, 1);  // one press of a sell button
    tutorial_sale(r);
}

}  // namespace

void store_stats::sellall_junkshop() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    sell_load(
        r, [](world_stats& w) { w.check_invenprice(); }, [](world_stats& w) { w.clear_inven(); },
        false);
}

void store_stats::sellunUseful_junkshop() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    sell_load(
        r, [](world_stats& w) { w.check_inventprice_unUseful(); },
        [](world_stats& w) { w.clear_inven_unUseful(); }, true);
}

void store_stats::sell_junkshop() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    auto& stacks = r.slots->inven_arr;
    const auto& sources = r.tables->source_arr;
    if (target_num_inven >= 0 && target_num_inven < inventory_slots &&
        static_cast<size_t>(target_num_inven) < stacks.size()) {
        inven& slot = stacks[static_cast<size_t>(target_num_inven)];
        if (slot.stats == 1 && slot.item >= 0 && static_cast<size_t>(slot.item) < sources.size()) {
            const int64_t total =
                int64_t{sources[static_cast<size_t>(slot.item)].sell_price} * slot.item_num;
            world.gold +=
                payout(r, static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
            slot.stats = 0;
            slot.item_num = 0;
            world.effect_success();
            world.sound_play(menu_sound::trade);
            world.check_moneyData();
            world.check_inven();
            world.check_weight();
            tutorial_sale(r);
        }
    }
    r.quests->quest_plus(27, 1);  // one press of a sell button
    world.check_invenprice();
}

}  // namespace game
