/*
 * Holds the steps shared by things that can be hit and broken in the field: drawing the hit, then
 * giving loot, coins and experience, and moving the health bar. The functions keep no state of
 * their own; they work on the registry, which the caller must have found complete, as none of them
 * checks it. give_loot() fills the slots through item_get(), and after_break() then brings
 * inventory, weight and quests up to date.
 */
#include "game/field/field_hits.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/field/object_pool.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game::field {

namespace {

constexpr int32_t attack_skill = 1;
constexpr int32_t critical_draws = 5, hit_draws = 30;  // 1 in 6
constexpr int32_t least_coins = 8, most_coins = 15;
constexpr float exp_item_factor = 1.2f;
constexpr size_t loot_kinds = 5;
constexpr int32_t last_upgrade_level = 8;

/// The junk's highlighted picture while some machine's next upgrade needs it.
bool wanted_for_upgrade(const all_stats& tables, const world_stats& w, int32_t source) {
    for (int32_t level : w.machine_level) {
        // A machine's level is also the index of its next upgrade's row, so levels 0 to 8 have one
        // and a machine outside them wants nothing.
        if (level < 0 || level > last_upgrade_level) continue;
        const machine_upgrade& row = tables.machine_upgrade_arr[static_cast<size_t>(level)];
        if (row.item0 == source || row.item1 == source) return true;
    }
    return false;
}

/// The slot that takes junk `source`: its stack, else the first empty slot, else none.
inven* slot_for(inven_stats& slots, int32_t source) {
    // All slots are searched for the stack before an empty one is taken; a single pass would start
    // a second stack whenever an empty slot came first.
    for (inven& slot : slots.inven_arr)
        if (slot.stats == 1 && slot.item == source) return &slot;
    for (inven& slot : slots.inven_arr)
        if (slot.stats == 0) return &slot;
    return nullptr;
}

}  // namespace

// With an item attack of 10, a player attack of 5 and 2 for each of 3 skill levels, d is 21, or 63
// on a critical hit. The boosts are added after the tripling: at level 10 fever adds 50 (critical
// 120) and the attack boost 110 (critical 220), so a critical hit with both does 403. With
// `boosts` false neither counts.
hit draw_hit(eng::Random& random, const player_stats& stats, bool fever, bool boosts) {
    const float d =
        stats.itemeffect_atk + stats.player_atk +
        stats.atklevelplus * static_cast<float>(stats.player_arr[attack_skill].player_skilllevel);
    const float level = static_cast<float>(stats.player_level);
    hit h;
    h.critical = random.range(0, hit_draws) < critical_draws;
    h.damage = h.critical ? 3 * d : d;
    if (boosts && fever) h.damage += h.critical ? 2 * level + 100 : level + 40;
    if (boosts && stats.atk_plus_onoff == 1) h.damage += h.critical ? 2 * level + 200 : level + 100;
    return h;
}

void play_hit_sound(const Registry& r, const hit& h) {
    r.hero_stats->effectsound_play(h.critical ? effect_sound::critical_hit : effect_sound::hit);
}

// A number outside the table is logged and gives null, which the caller must test for.
const object_stats* record_of(const Registry& r, int32_t num) {
    const auto& records = r.tables->object_arr;
    if (num < 0 || static_cast<size_t>(num) >= records.size()) {
        eng::log_error("object_arr: no record {}", num);
        return nullptr;
    }
    return &records[static_cast<size_t>(num)];
}

void item_get(const Registry& r, const object_stats& record, int32_t k, amount_rule rule) {
    if (k < 0 || static_cast<size_t>(k) >= loot_kinds) return;
    world_stats* w = r.world.get();
    const all_stats* tables = r.tables.get();
    const auto kind = static_cast<size_t>(k);
    // drop_source holds pairs of junk index and amount bound: kind 1 reads entries 2 and 3.
    const int32_t source = record.drop_source[2 * kind];
    const int32_t bound = record.drop_source[2 * kind + 1];
    eng::Random& random = w->engine().random();
    // The upper end of the draw is excluded, so a bound of 5 gives 1 to 5 under up_to_bound and 1
    // to 4 otherwise.
    const int32_t n =
        rule == amount_rule::up_to_bound ? random.range(1, bound + 1) : random.range(1, bound);
    if (inven* slot = slot_for(*r.slots, source)) {
        // An emptied slot may keep its old count: a new stack starts from nothing.
        if (slot->stats == 0) slot->item_num = 0;
        slot->stats = 1;
        slot->item = source;
        slot->item_num += n;
        if (w->itemget_text[kind]) w->itemget_text[kind]->text = std::to_string(n);
    } else {
        w->effect_systemtext(notice::cartfull);
    }
    if (source < 0 || static_cast<size_t>(source) >= tables->source_arr.size()) {
        eng::log_error("source_arr: no source {}", source);
        return;
    }
    const source_stats& junk = tables->source_arr[static_cast<size_t>(source)];
    const bool wanted = wanted_for_upgrade(*tables, *w, source);
    if (const eng::Ref<eng::Object>& shown = w->itemget_object[kind])
        if (auto* picture = shown->GetComponent<eng::Image>())
            picture->sprite = wanted ? junk.sprite_up : junk.sprite;
}

void give_loot(const Registry& r, const object_stats& record, amount_rule rule) {
    world_stats* w = r.world.get();
    const all_stats* tables = r.tables.get();
    // The cast turns a negative use_cart into a huge index, so it falls back to cart 0 just as one
    // past the end does.
    const size_t cart = static_cast<size_t>(w->use_cart) < tables->cart_arr.size()
                            ? static_cast<size_t>(w->use_cart)
                            : 0;
    // Weighed once, before the loot: at 99 of 100 the hero still takes all of it and may end above
    // the limit, while at 100 he gets the notice and nothing else.
    if (w->player_weight >= tables->cart_arr[cart].weight) {
        w->effect_systemtext(notice::weight);
        return;
    }
    w->effect(effect::loot);
    // Hides the kinds shown last time, since this loot may have fewer.
    for (const eng::Ref<eng::Object>& slot : w->itemget_object)
        if (slot) slot->SetActive(false);
    // A record cannot give more kinds than there are places to show them: a drop_num of 7 gives 5.
    const int32_t kinds = std::min<int32_t>(record.drop_num, loot_kinds);
    for (int32_t k = 0; k < kinds; ++k) {
        item_get(r, record, k, rule);
        if (const eng::Ref<eng::Object>& slot = w->itemget_object[static_cast<size_t>(k)])
            slot->SetActive(true);
    }
}

void burst_and_coins(const Registry& r) {
    r.hero_stats->effectsound_play(effect_sound::broken);
    r.pools->Get("effect_broken");
    // Each coin is drawn for again, so fewer coins are likelier than one draw would give.
    eng::Random& random = r.world->engine().random();
    // The draw runs from 8 to 15, so the first 8 coins are certain, a ninth comes 7 times in 8, a
    // tenth then 6 times in 8, and a sixteenth cannot come.
    for (int32_t taken = 0; taken < random.range(least_coins, most_coins + 1); ++taken)
        r.pools->Get("field_coin_00");
}

// A record worth 10 gives 12 when `bonus` is set and the item is in effect, else 10. The level is
// checked after the sum, so it sees the new experience.
void give_exp(const Registry& r, const object_stats& record, bool bonus) {
    player_stats* stats = r.hero_stats.get();
    stats->player_exp += record.exp * (bonus && stats->itemeffect_exp ? exp_item_factor : 1.0f);
    stats->check_player_level();
}

// Call it once for each break and after the loot is in the slots, so that the inventory and weight
// checks count it.
void after_break(const Registry& r) {
    r.world->check_inven();
    r.world->check_weight();
    r.quests->quest_plus(28, 1);
}

void show_frame(const Registry& r, const eng::Ref<eng::Object>& hp_frame,
                const eng::Ref<eng::SpriteRenderer>& hp_grade_frame, int32_t num) {
    // The frame appears even if `num` has no record or its grade no picture; the grade picture
    // then stays as it was.
    if (hp_frame) hp_frame->SetActive(true);
    const world_stats* w = r.world.get();
    const object_stats* record = record_of(r, num);
    if (!record || !hp_grade_frame) return;
    if (record->grade >= 0 && static_cast<size_t>(record->grade) < w->object_hpbar_frame.size())
        hp_grade_frame->sprite = w->object_hpbar_frame[static_cast<size_t>(record->grade)];
}

// `share` becomes the bar's x scale unclamped, so callers keep it between 0 and 1; 0.25 draws a
// quarter of the bar.
void set_bar(const eng::Ref<eng::Object>& hp_bar, float share) {
    if (hp_bar) hp_bar->localScale = {share, hp_bar->localScale.y, 0};
}

}  // namespace game::field
