// Travel through a passage, and the other trips that place the hero on a spot.

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"
#include "game/ui/travel_fade.hpp"

namespace game {

namespace {

constexpr int32_t deep_night = 3;

}  // namespace

void player::move_spot(int32_t a) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats* world = r.world.get();
    if (a < 0 || static_cast<size_t>(a) >= spot_object.size()) {
        eng::log_error("move_spot: no spot {} (the hero knows {})", a, spot_object.size());
        return;
    }
    // WAITS-FOR(ads): the interstitial advertisement request
    if (a == spot::station_way_in && world->time_stats == deep_night) {
        world->effect_systemtext(notice::deep);
    } else {
        const eng::Object* spot = spot_object[static_cast<size_t>(a)].get();
        if (player_object_one && spot) player_object_one->set_position(spot->position());
        world->playerGPS = world->playerGPS_target;
        world->sound_play(menu_sound::travel);
        // The move is done: the dip only covers the jump of the picture.
        if (screen_fade) screen_fade->Play();
    }
    world->ui_clear();
    world->check_minimee();
}

}  // namespace game
