// The hero's condition: health and the zombie's values bounded and shown with their
// alarms and the hero's face, the load against the cart, and the three ways a day ends
// for the hero — waking after a collapse, sleeping outside, sleeping at home.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/battle_script.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

namespace {

constexpr float base_health = 120;
// Below the 0.5 at which whole() starts to show 1, so a hero who collapses already reads 0 on the
// status: 0.49 rounds to 0.
constexpr float collapse_health = 0.49f;
constexpr float red_health = 25;    // the health text turns red at or below
constexpr float alarm_health = 25;  // the low-health alarm shows below
constexpr float exhausted_face = 15, tired_face = 45;
constexpr float full_food = 100, full_generator = 1000;
constexpr float hungry = 20;
constexpr float wake_health = 50;
constexpr float overload_slowdown = 0.6f;
constexpr int32_t dead_zombie = 8;
constexpr int32_t pocket_numbers = 30;  // drop numbers from here are pocket slots
constexpr size_t health = 0, food = 1, water = 2, load = 3, charge = 4;
// Gauges only. Slot 4 of hud_bar is a second food gauge, while slot 4 of text_plyer_status is the
// charge, so the two lists share their numbering only up to load.
constexpr size_t food_at_home = 4, water_at_home = 5;
constexpr size_t low_health_alarm = 0, hungry_alarm = 1, dead_alarm = 2, overload_alarm = 3;

/// Whole numbers as the status shows them: the nearest, halves away from zero.
std::string whole(float v) {
    return fmt::format("{}", std::lround(v));
}

// Null both for an index past the end and for an unset reference. The three setters below skip
// null, so a scene that wires fewer widgets still works.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void set_text(const std::vector<eng::Ref<eng::Text>>& texts, size_t i, std::string value) {
    if (eng::Text* t = at(texts, i)) t->text = std::move(value);
}

void set_fill(const std::vector<eng::Ref<eng::Image>>& gauges, size_t i, float fill) {
    if (eng::Image* g = at(gauges, i)) g->fillAmount = fill;
}

void show(const std::vector<eng::Ref<eng::Object>>& objects, size_t i, bool shown) {
    if (eng::Object* o = at(objects, i)) o->SetActive(shown);
}

/// The junk heap drawn on the cart, by the load.
float heap_stage(float weight) {
    // Each bound belongs to the heavier stage: 4.9 draws 0, 5 draws 15, and 90 or more draws 45.
    if (weight < 5) return 0;
    if (weight < 30) return 15;
    if (weight < 70) return 25;
    if (weight < 90) return 35;
    return 45;
}

// Leaves the item id in place. Readers must test stats == 1 before they use item, as
// carried_weight() does.
void empty_slot(inven& slot) {
    slot.stats = 0;
    slot.item_num = 0;
}

}  // namespace

void world_stats::describe_condition(eng::TypeBuilder<world_stats>& t) {
    t.field("text_plyer_status", &world_stats::text_plyer_status);
    t.field("hud_bar", &world_stats::hud_bar);
    t.field("text_info_food_water", &world_stats::text_info_food_water);
    t.field("ZHP_bar", &world_stats::ZHP_bar);
    t.field("player_status_alarm", &world_stats::player_status_alarm);
    t.field("player_face", &world_stats::player_face);
    t.field("player_face_arr", &world_stats::player_face_arr);
    t.op("check_PlayerhelthData", &world_stats::check_PlayerhelthData);
    t.op("check_helthData_alarm", &world_stats::check_helthData_alarm);
    t.op("check_player_face", &world_stats::check_player_face);
    t.op("check_weight", &world_stats::check_weight);
    t.op("player_dead", &world_stats::player_dead);
    t.op("player_sleepopen", &world_stats::player_sleepopen);
    t.op("player_sleep", &world_stats::player_sleep);
    t.op("clear_inven", &world_stats::clear_inven);
    t.op("halfclear_inven", &world_stats::halfclear_inven);
    t.op("drop_inven", &world_stats::drop_inven);
    t.op("max_health", &world_stats::max_health);
}

// Computed anew on each call, so a raised skill level counts at once. With hplevelplus 10 and the
// first skill at level 3 the maximum is 10 * 3 + 120 = 150.
float world_stats::max_health() const {
    const player_stats& hero = *registry().hero_stats;
    return hero.hplevelplus * static_cast<float>(hero.player_arr[0].player_skilllevel) +
           base_health;
}

// Call this after any change to health, food, water or charge. It bounds the values first, so the
// texts and gauges never show one out of range, then handles a collapse and the zombie's death,
// and last refreshes alarms and face and saves.
void world_stats::check_PlayerhelthData() {
    const float m = max_health();
    if (player_HP > m)
        player_HP = m;
    else if (player_HP < 0)
        player_HP = 0;
    zombie_food = std::clamp(zombie_food, 0.0f, full_food);
    zombie_water = std::clamp(zombie_water, 0.0f, full_food);
    if (generator > full_generator)
        generator = full_generator;
    else if (generator <= 0)
        generator = 0;

    const std::string hp = whole(player_HP), top = whole(m);
    // The colour follows the exact value and the number the rounded one: 25.4 reads 25 in the
    // plain colour, 24.6 reads 25 in red.
    set_text(text_plyer_status, health,
             player_HP <= red_health ? fmt::format("<color=red>{}</color>/{}", hp, top)
                                     : fmt::format("{}/{}", hp, top));
    const battle_script& battle = *registry().battle;
    // The battle screen has its own health text and bar. They are filled here too, so they follow
    // every check made during a fight.
    if (battle.battle_hp_text[0]) battle.battle_hp_text[0]->text = hp + "/" + top;
    if (battle.bttale_hp_bar[0]) battle.bttale_hp_bar[0]->fillAmount = player_HP / m;
    set_text(text_plyer_status, food, whole(zombie_food) + "%");
    set_text(text_plyer_status, water, whole(zombie_water) + "%");
    set_fill(hud_bar, health, player_HP / m);
    set_fill(hud_bar, food, zombie_food / full_food);
    set_fill(hud_bar, food_at_home, zombie_food / full_food);
    set_fill(hud_bar, water, zombie_water / full_food);
    set_fill(hud_bar, water_at_home, zombie_water / full_food);
    if (text_info_food_water)
        text_info_food_water->text =
            fmt::format("{}%\n{}%", whole(zombie_food), whole(zombie_water));
    set_text(text_plyer_status, charge,
             fmt::format("{}/{}", whole(generator), whole(full_generator)));
    if (ZHP_bar) {
        // Only the width carries the charge: 250 of 1000 gives an x scale of 0.25, and y and z
        // keep what the scene gave them.
        const eng::Vec3 scale = ZHP_bar->localScale;
        ZHP_bar->localScale = {generator / full_generator, scale.y, scale.z};
    }

    // A running battle is ended before the collapse screen opens. Time and attacks stay stopped
    // until player_dead() turns them back on, and that is also where health is raised again.
    if (player_HP <= collapse_health) {
        if (battle.battle_onoff) registry().battle->battle_end(0);
        ui_enter(screen::hero_collapsed);
        time_onoff = false;
        chr_attackstop = 1;
        registry().hero_stats->effectsound_play(effect_sound::collapse);
    }
    // Comparing floats with 0 works because the clamp above returns exactly 0 for anything below.
    // Both supplies must be gone, and a zombie already dead does not die again on the next check.
    if (zombie_stats[0] != dead_zombie && zombie_food == 0 && zombie_water == 0) zombie_dead();
    check_helthData_alarm();
    check_player_face();
    Save_playerhelthdata();
}

void world_stats::check_helthData_alarm() {
    // Strictly below, unlike the red text: at exactly 25 the number is red and the alarm is still
    // hidden.
    show(player_status_alarm, low_health_alarm, player_HP < alarm_health);
    if (zombie_stats[0] != dead_zombie) {
        show(player_status_alarm, hungry_alarm, zombie_food <= hungry || zombie_water <= hungry);
        show(player_status_alarm, dead_alarm, false);
    } else {
        show(player_status_alarm, dead_alarm, true);
    }
}

void world_stats::check_player_face() {
    if (!player_face) return;
    // The lower bound is tested first, since 15 or less also passes the second test. 15 gives face
    // 2, 16 gives face 1, and 46 gives face 0.
    const size_t face = player_HP <= exhausted_face ? 2 : player_HP <= tired_face ? 1 : 0;
    player_face->sprite = player_face_arr[face];
}

float world_stats::carried_weight() const {
    const all_stats& tables = *registry().tables;
    const inven_stats& slots = *registry().slots;
    float total = 0;
    // Slots stack, so the weight counts once per piece: three pieces of 1.5 add 4.5. Emptied slots
    // and ids outside the table add nothing.
    for (const inven& slot : slots.inven_arr)
        if (slot.stats == 1 && slot.item >= 0 &&
            static_cast<size_t>(slot.item) < tables.source_arr.size())
            total += tables.source_arr[static_cast<size_t>(slot.item)].weight *
                     static_cast<float>(slot.item_num);
    // Pocket items come from item_arr, not source_arr, and have no count: each filled slot adds
    // its weight once.
    for (const pocket& slot : slots.pocket_arr)
        if (slot.stats == 1 && slot.item >= 0 &&
            static_cast<size_t>(slot.item) < tables.item_arr.size())
            total += tables.item_arr[static_cast<size_t>(slot.item)].weight;
    return total;
}

// Must run after every change to the slots or to the cart. Besides the display it sets the hero's
// speed factor and the heap on the cart, which would otherwise keep the old load.
void world_stats::check_weight() {
    player_weight = carried_weight();
    const auto& carts = registry().tables->cart_arr;
    // A cart number outside the table carries nothing, so the capacity is 0 and any load at all is
    // too much.
    const float capacity =
        use_cart >= 0 && static_cast<size_t>(use_cart) < carts.size() ? carts[use_cart].weight : 0;
    // A load equal to the capacity is still fine. 45 on a cart for 30 turns the number red, fills
    // the gauge and slows the hero to 0.6.
    const bool overloaded = player_weight > capacity;
    show(player_status_alarm, overload_alarm, overloaded);
    const std::string carried = fmt::format("{:.1f}", player_weight);
    set_text(text_plyer_status, load,
             overloaded ? fmt::format("<color=red>{}</color>/{}", carried, whole(capacity))
                        : fmt::format("{}/{}", carried, whole(capacity)));
    // Without the test a capacity of 0 would divide by zero; the gauge then simply shows full.
    set_fill(hud_bar, load, capacity > 0 ? std::min(player_weight / capacity, 1.0f) : 1.0f);
    registry().hero_stats->speed_down = overloaded ? overload_slowdown : 1.0f;
    trash_stauts = heap_stage(player_weight);
}

// Undoes the stop that check_PlayerhelthData() set at the collapse, moves the hero to the street
// and empties the inventory; the pockets are kept.
void world_stats::player_dead() {
    time_onoff = true;
    chr_attackstop = 0;
    player& hero = *registry().hero;
    hero.StopAutoAttack();
    hero.move_spot(spot::after_collapse);
    playerGPS = area::town_street;
    check_minimee();
    // Above both the alarm and the tired face, so the hero wakes weakened but without a warning.
    player_HP = wake_health;
    clear_inven();
    day_reset();
    effect_refresh();
    registry().quests->quest_plus(20, 1);
}

// Same waking health as after a collapse, but the hero stays where he is and loses only the slots
// that halfclear_inven() draws.
void world_stats::player_sleepopen() {
    ui_clear();
    chr_attackstop = 0;
    time_onoff = true;
    player_HP = wake_health;
    halfclear_inven();
    day_reset();
    effect_refresh();
    registry().quests->quest_plus(18, 1);
}

// The only one of the three endings that restores full health and takes nothing from the
// inventory.
void world_stats::player_sleep() {
    ui_clear();
    player_HP = max_health();
    effect(effect::sleep);
    day_reset();
}

void world_stats::clear_inven() {
    for (inven& slot : registry().slots->inven_arr)
        if (slot.stats == 1) empty_slot(slot);
    check_inven();
    check_weight();
}

void world_stats::halfclear_inven() {
    eng::Random& random = engine().random();
    // Every filled slot draws for itself and loses its whole stack on a 0, so the number of slots
    // lost varies. Empty slots fail the first test and use up no random number.
    for (inven& slot : registry().slots->inven_arr)
        if (slot.stats == 1 && random.range(0, 2) == 0) empty_slot(slot);
    check_inven();
    check_weight();
}

// One number covers both lists: 0 to 29 are inventory slots, 30 is pocket slot 0 and 34 is pocket
// slot 4. A number outside both drops nothing, yet the lists are refreshed and the drop frame
// closes.
void world_stats::drop_inven(int32_t a) {
    sound_play(menu_sound::tap);
    inven_stats& slots = *registry().slots;
    if (a >= 0 && a < pocket_numbers) {
        inven& slot = slots.inven_arr[static_cast<size_t>(a)];
        if (slot.stats == 1) empty_slot(slot);
        check_weight();
    } else if (a >= pocket_numbers &&
               a < pocket_numbers + static_cast<int32_t>(slots.pocket_arr.size())) {
        pocket& slot = slots.pocket_arr[static_cast<size_t>(a - pocket_numbers)];
        if (slot.stats == 1) slot.stats = 0;
    }
    check_inven();
    check_pocket();
    check_weight();
    if (const store_stats& shops = *registry().shops; shops.frame_drop)
        shops.frame_drop->SetActive(false);
}

}  // namespace game
