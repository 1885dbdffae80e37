// The swing loop behind the action button: while it is held, a swing every 0.6 s, each
// waiting for the previous swing's animation to free the lock.

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"

namespace game {

namespace {

constexpr double swing_pace = 0.6;
constexpr double idle_poll = 0.1;

}  // namespace

eng::Routine world_stats::attack() {
    for (;;) {
        co_await eng::next_frame();
        if (attack_on == 1) {
            if (chr_attackstop == 0) swing();
            co_await eng::wait(swing_pace);
        } else {
            co_await eng::wait(idle_poll);
        }
    }
}

void world_stats::swing() {
    player& hero = *registry().hero;
    chr_attackstop = 1;
    const int32_t r = registry().hero_stats->randomint(0, 2);
    // The hit-box is placed anew at every swing, so a held button keeps hitting.
    hero.renew_hitbox();
    if (hero.anim) hero.anim->SetTrigger(r == 0 ? "attack_0" : "attack_1");
    sound_play(menu_sound::swing + r);
}

}  // namespace game
