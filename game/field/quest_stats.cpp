/*
 * Counts quest progress, pays the rewards and stores the result. A one-time quest goes from state
 * 0 (open) to 1 (reached) to 2 (paid): quest_plus counts, check_quest in quest_draw.cpp sees the
 * target reached, and btn_quest_reward pays. A repeating quest has no state; it is ready while its
 * count is at the maximum, and paying resets the count and raises the level. One-time quests are
 * saved through the world, repeating ones directly by Save_questdata_sub.
 */
#include "game/field/quest_stats.hpp"

#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/table_columns.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"

namespace game {

ENG_DESCRIBE(quest, void) {
    t.field("stats", &quest::stats);
    t.field("achievement_ing", &quest::achievement_ing);
    t.field("achievement", &quest::achievement);
    t.field("gage", &quest::gage);
    t.field("text_ing", &quest::text_ing);
    t.field("button", &quest::button);
    t.field("icon_complete", &quest::icon_complete);
    t.field("icon_reward", &quest::icon_reward);
    t.field("icon_good", &quest::icon_good);
}

ENG_DESCRIBE(quest_sub, void) {
    t.field("level", &quest_sub::level);
    t.field("now", &quest_sub::now);
    t.field("max", &quest_sub::max);
    t.field("reward_type", &quest_sub::reward_type);
    t.field("reward", &quest_sub::reward);
    t.field("reward_per_level", &quest_sub::reward_per_level);
    t.field("gage", &quest_sub::gage);
    t.field("text_gage", &quest_sub::text_gage);
    t.field("text_level", &quest_sub::text_level);
    t.field("icon_alarm", &quest_sub::icon_alarm);
    t.field("text_reward", &quest_sub::text_reward);
}

ENG_DESCRIBE(quest_stats, eng::Component) {
    t.field("button_arr", &quest_stats::button_arr);
    t.field("quest_arr", &quest_stats::quest_arr);
    t.field("quest_alarm", &quest_stats::quest_alarm);
    t.field("tab_arr", &quest_stats::tab_arr);
    t.field("quest_sub_arr", &quest_stats::quest_sub_arr);
    t.op("quest_plus", &quest_stats::quest_plus);
    t.op("quest_sub_plus", &quest_stats::quest_sub_plus);
    t.op("check_all_quest", &quest_stats::check_all_quest);
    t.op("check_quest", &quest_stats::check_quest);
    t.op("check_quest_rewarded", &quest_stats::check_quest_rewarded);
    t.op("check_quest_sub", &quest_stats::check_quest_sub);
    t.op("check_quest_alarm", &quest_stats::check_quest_alarm);
    t.op("btn_quest_reward", &quest_stats::btn_quest_reward);
    t.op("btn_quest_sub_reward", &quest_stats::btn_quest_sub_reward);
    t.op("tab_quest", &quest_stats::tab_quest);
    t.op("quest_dia_reward", &quest_stats::quest_dia_reward);
    t.op("quest_item_reward", &quest_stats::quest_item_reward);
    t.op("Save_questdata_sub", &quest_stats::Save_questdata_sub);
}

namespace {

bool valid(int32_t a, size_t n) {
    return a >= 0 && static_cast<size_t>(a) < n;
}

}  // namespace

// For an item prize the amount is the item's number, not a quantity: quest 21 puts item 25 in the
// pocket. An index outside the table gets a default prize.
quest_prize quest_prize_of(int32_t a) {
    // Quests 21, 22, 23, 26, 28 and 29 pay a pocket item, the others diamonds.
    static constexpr quest_prize prizes[30] = {
        {false, 30}, {false, 3},  {false, 6},  {false, 3},  {false, 6},  {false, 3},
        {false, 5},  {false, 10}, {false, 15}, {false, 20}, {false, 20}, {false, 3},
        {false, 5},  {false, 10}, {false, 15}, {false, 20}, {false, 10}, {false, 15},
        {false, 10}, {false, 10}, {false, 10}, {true, 25},  {true, 27},  {true, 26},
        {false, 3},  {false, 25}, {true, 23},  {false, 30}, {true, 22},  {true, 21},
    };
    return valid(a, std::size(prizes)) ? prizes[a] : quest_prize{};
}

// Several object numbers share one quest, for example 19, 28 and 29 all give 5. The -1 for the
// rest is an index that quest_plus does not count.
int32_t pile_quest(int32_t object_num) {
    switch (object_num) {
        case 19:
        case 28:
        case 29:
            return 5;
        case 7:
        case 41:
            return 6;
        case 1:
        case 2:
        case 4:
        case 40:
        case 42:
            return 7;
        case 33:
        case 38:
            return 8;
        case 35:
        case 36:
            return 9;
        default:
            return -1;
    }
}

// Progress counts only in state 0, so a reached or paid quest keeps its number. The save is
// requested even when nothing was counted.
void quest_stats::quest_plus(int32_t a, int32_t b) {
    if (valid(a, quest_arr.size()) && quest_arr[a].stats == 0) {
        quest_arr[a].achievement_ing += b;
        check_quest(a);
    }
    save();
}

// Progress on a full quest changes nothing, because check_quest_sub cuts the count back to the
// maximum.
void quest_stats::quest_sub_plus(int32_t a) {
    if (!valid(a, quest_sub_arr.size())) return;
    quest_sub_arr[a].now += 1;
    check_quest_sub(a);
    Save_questdata_sub();
}

void quest_stats::btn_quest_reward(int32_t a) {
    if (valid(a, quest_arr.size())) {
        // Stops a second press from paying twice, and a press before the target is reached.
        if (quest_arr[a].stats != 1) return;
        const quest_prize prize = quest_prize_of(a);
        if (prize.item)
            quest_item_reward(a, prize.amount);
        else
            quest_dia_reward(a, prize.amount);
    }
    // Also clears the badge when this was the last reward waiting.
    check_all_quest();
    save();
}

void quest_stats::save() {
    if (const Registry& r = registry_.get(); r.complete) r.world->Save_questdata();
}

// Indexes quest_arr unchecked; btn_quest_reward has already tested the index.
void quest_stats::quest_dia_reward(int32_t a, int32_t b) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    world.dia += b;
    world.check_moneyData();
    // The state changes before any later redraw, so check_all_quest draws the row as paid.
    quest_arr[a].stats = 2;
    check_quest_rewarded(a);
    world.effect(effect::diamonds);
    world.effect_complete();
}

// Puts the item in the first slot whose state is 0. As with diamonds, the caller has checked the
// index.
void quest_stats::quest_item_reward(int32_t a, int32_t b) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    // Every pocket slot counts, bought sheets or not.
    auto& slots = r.slots->pocket_arr;
    pocket* free = nullptr;
    for (pocket& slot : slots)
        if (slot.stats == 0) {
            free = &slot;
            break;
        }
    // Leaves before the state changes, so the quest stays at 1 and the reward can be collected
    // once a slot is free.
    if (!free) {
        world.effect_systemtext(notice::pocketfull);
        return;
    }
    free->stats = 1;
    free->item = b;
    world.check_pocket();  // redraws the pocket and stores it
    quest_arr[a].stats = 2;
    check_quest_rewarded(a);
    world.effect(effect::celebration);
    world.effect_complete();
}

// Types 0 and 1 grow with every level: 100 plus 20 per level pays 160 at level 3. Other types gain
// 1 per ten levels, so a base of 5 pays 7 at level 25. The index must be valid.
int32_t quest_stats::sub_reward(int32_t a) const {
    const quest_sub& q = quest_sub_arr[a];
    if (q.reward_type == 0 || q.reward_type == 1) return q.reward + q.level * q.reward_per_level;
    return q.reward + q.level / 10;
}

void quest_stats::btn_quest_sub_reward(int32_t a) {
    if (!valid(a, quest_sub_arr.size())) return;
    quest_sub& q = quest_sub_arr[a];
    const Registry& r = registry_.get();
    if (q.now < q.max || !r.complete) return;
    world_stats& world = *r.world;
    // Taken before the level rises, so the payment is the amount the row has been showing.
    const int32_t pay = sub_reward(a);
    if (q.reward_type == 0) {
        world.gold += pay;
        world.effect(effect::money);
    } else if (q.reward_type == 1) {
        world.drug += pay;
    } else {
        world.dia += pay;
        world.effect(effect::diamonds);
    }
    world.check_moneyData();
    world.effect_complete();
    // The count restarts and the level rises before the redraw, which then shows the next round's
    // reward. At last_level the quest can still be repeated, with the same pay.
    q.now = 0;
    if (q.level < last_level) q.level += 1;
    check_quest_sub(a);
    check_quest_alarm();
    Save_questdata_sub();
}

// Tab 0 shows elements 0 and 2 and hides 1 and 3; any other number does the reverse.
void quest_stats::tab_quest(int32_t a) {
    if (const Registry& r = registry_.get(); r.complete) r.world->sound_play(menu_sound::tap);
    const bool first = a == 0;
    for (int i = 0; i < 4; ++i)
        if (tab_arr[i]) tab_arr[i]->SetActive((i % 2 == 0) == first);
}

// Writes the counts and levels as two lists in the order of quest_sub_arr, so reordering the
// quests would give saved progress to the wrong ones. Maximums and reward amounts are not written.
void quest_stats::Save_questdata_sub() {
    SaveStore store(engine());
    store.set(keys::Quest_sub_now, column(quest_sub_arr, &quest_sub::now));
    store.set(keys::Quest_sub_level, column(quest_sub_arr, &quest_sub::level));
    store.save();
}

}  // namespace game
