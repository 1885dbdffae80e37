/*
 * Compares her food and water with a fixed limit at every update and shows or hides a mark for
 * each.
 */
#include "game/zombie/zombie_needs.hpp"

#include "engine/core/object.hpp"
#include "game/core/world_stats.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

ENG_DESCRIBE(zombie_needs, eng::Component) {
    t.field("hungry", &zombie_needs::hungry);
    t.field("thirsty", &zombie_needs::thirsty);
}

namespace {

void show(const eng::Ref<eng::Object>& mark, bool shown) {
    // SetActive is called only when the state changes, although Update asks every frame.
    if (mark && mark->active_self() != shown) mark->SetActive(shown);
}

}  // namespace

void zombie_needs::Update() {
    const Registry& r = registry_.get();
    // The world is not touched until the registry link is complete.
    if (!r.complete) return;
    const world_stats* world = r.world.get();
    const bool alive = world->zombie_stats[0] != zombie_rules::dead;
    show(hungry, alive && world->zombie_food <= zombie_rules::wanting);
    show(thirsty, alive && world->zombie_water <= zombie_rules::wanting);
}

}  // namespace game
