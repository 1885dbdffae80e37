/*
 * Turns a hit on a home machine into income. A trigger contact tagged as the hero's swing plays
 * the machine's animation, adds the payout to the shared world stats, then sounds the hit and
 * takes the payout effect from the pool. Gold and medicine amounts come from machine_payout, which
 * reads the level from the world and the amount from the tables; the generator's charge is fixed.
 */
#include "game/field/object_machine.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/object_pool.hpp"
#include "game/field/player_stats.hpp"

namespace game {

namespace {

constexpr int32_t coin_machine = 0, medicine_machine = 1;
constexpr float generator_charge = 30;
constexpr int32_t lucky_draws = 3;  // a lucky hit: 1 in 3

}  // namespace

ENG_DESCRIBE(object_machine, eng::Component) {
    t.field("machine_num", &object_machine::machine_num);
    t.field("object_anim", &object_machine::object_anim);
}

void object_machine::Awake() {
    object_anim = GetComponent<eng::Animator>();
}

// The level serves as an index into the machine's num list, so level 1 pays num[1]; a level
// outside the list pays 0. The machine number itself is not checked and must be valid for both
// arrays.
int32_t machine_payout(const Registry& r, int32_t machine) {
    const world_stats& world = *r.world;
    const all_stats& tables = *r.tables;
    const int32_t level = world.machine_level[static_cast<size_t>(machine)];
    const auto& num = tables.machine_arr[static_cast<size_t>(machine)].num;
    return level >= 0 && static_cast<size_t>(level) < num.size() ? num[static_cast<size_t>(level)]
                                                                 : 0;
}

void object_machine::OnTriggerEnter2D(eng::Collider2D& other) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats* world = r.world.get();
    if (other.tag() == "attack_col") {
        if (object_anim) object_anim->SetTrigger("attack_col");
        const char* effect = "ZHP_effect";
        if (machine_num == coin_machine) {
            world->gold += machine_payout(r, coin_machine);
            effect = "gold_effect";
        } else if (machine_num == medicine_machine) {
            world->drug += machine_payout(r, medicine_machine);
            effect = "pill_effect";
        } else {
            world->generator += generator_charge;
            world->check_PlayerhelthData();  // keeps the generator within 0 to 1000
        }
        // The draw picks only the sound; the payout has already been added and does not depend on
        // it.
        r.hero_stats->effectsound_play(engine().random().range(0, lucky_draws) == 0
                                           ? effect_sound::critical_hit
                                           : effect_sound::hit);
        r.pools->Get(effect);
    }
    world->check_moneyData();
}

}  // namespace game
