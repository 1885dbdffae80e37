// The map's trips to the field areas for a diamond, and the home ticket for coins.

#include <array>

#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"

namespace game {

namespace {

// The time_stats value at which buy_map_teleport refuses; home_teleport does not look at the time.
constexpr int32_t deep_night = 3;
constexpr int32_t trip_price = 1;       // diamonds
constexpr int64_t ticket_price = 1000;  // coins
/// The hero's spot in each field area the map reaches.
constexpr std::array<int32_t, 13> area_spot = {47, 46, 48, 52, 70, 58, 62, 60, 56, 83, 68, 78, 81};

}  // namespace

void store_stats::click_target_map(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    r.world->sound_play(menu_sound::tap);
    // Clears all the highlights instead of just the last one, so the result does not depend on
    // what target_num_map held.
    for (const eng::Ref<eng::Object>& highlight : target_map)
        if (highlight) highlight->SetActive(false);
    if (i >= 0 && static_cast<size_t>(i) < target_map.size() && target_map[static_cast<size_t>(i)])
        target_map[static_cast<size_t>(i)]->SetActive(true);
    // Stored even when no highlight matches; buy_map_teleport checks the range itself.
    target_num_map = i;
}

void store_stats::buy_map_teleport() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    if (world.time_stats == deep_night) {
        world.effect_systemtext(notice::deep);
        return;
    }
    // Map selections and playerGPS share one numbering, which also indexes area_spot.
    if (target_num_map == world.playerGPS) {
        world.effect_systemtext(notice::position);
        return;
    }
    if (world.dia < trip_price) {
        world.effect_systemtext(notice::money);
        return;
    }
    // Selection 0 leads to spot 47 and selection 12 to spot 81. A number outside the 13 moves
    // nobody and charges nothing.
    if (target_num_map >= 0 && static_cast<size_t>(target_num_map) < area_spot.size()) {
        r.hero->move_spot(area_spot[static_cast<size_t>(target_num_map)]);
        world.playerGPS = target_num_map;
        teleport_bought();
    }
    world.check_minimee();
}

// Takes the diamond without looking at the balance; buy_map_teleport has tested it before calling.
void store_stats::teleport_bought() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    world.dia -= trip_price;
    world.check_moneyData();
    r.quests->quest_plus(10, 1);
    world.effect(effect::teleport);
}

void store_stats::home_teleport() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    // Tested before the price, so a hero already at home is told so and keeps his coins.
    if (world.playerGPS == area::home) {
        world.effect_systemtext(notice::position);
        return;
    }
    // Exactly 1000 coins are enough and leave 0.
    if (world.gold < ticket_price) {
        world.effect_systemtext(notice::money);
        return;
    }
    r.hero->move_spot(spot::home);
    world.playerGPS = area::home;
    world.check_minimee();
    world.effect(effect::teleport);
    world.gold -= ticket_price;
    world.check_moneyData();
    // Reached only after the ticket is paid for, so a refused trip does not complete the step.
    if (singletone::Instance().On_tutorial == tutorial_step::home_ticket)
        r.tutorial->complete_step(tutorial_step::home_ticket);
}

}  // namespace game
