/*
 * Marks the passage the hero stands at: entering the trigger zone hands him its spot number and
 * the world its target area, and leaving sets his spot back to 0 while the target area keeps its
 * last value.
 */
#include "game/field/spot_icon_script.hpp"

#include "engine/physics/collider2d.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"

namespace game {

ENG_DESCRIBE(spot_icon_script, eng::Component) {
    t.field("spot_num", &spot_icon_script::spot_num);
    t.field("GPS_target", &spot_icon_script::GPS_target);
}

void spot_icon_script::OnTriggerEnter2D(eng::Collider2D& other) {
    const Registry& r = registry_.get();
    if (other.tag() != "Player" || !r.complete) return;
    r.hero->spot_stats = spot_num;
    r.world->playerGPS_target = GPS_target;
}

void spot_icon_script::OnTriggerExit2D(eng::Collider2D& other) {
    const Registry& r = registry_.get();
    if (other.tag() != "Player" || !r.complete) return;
    r.hero->spot_stats = 0;
}

}  // namespace game
