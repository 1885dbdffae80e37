// The action button and auto-attack.

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/field/player.hpp"

namespace game {

namespace {

constexpr int32_t auto_attack_item = 29;
constexpr double swing_reach = 0.1;  // seconds the hit-box stays out
// The autoplayhint elements an auto-play period hides.
constexpr size_t period_hints[] = {1, 2};

void set_shown(const std::vector<eng::Ref<eng::Object>>& list, size_t i, bool shown) {
    if (i < list.size() && list[i]) list[i]->SetActive(shown);
}

}  // namespace

void player::attack() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats* world = r.world.get();
    if (coll == open_screen) {
        world->enter_talk_screen(coll_num);
    } else if (coll == travel) {
        move_spot(spot_stats);
    } else {
        // The press swings at once; the world's swing loop goes on while it is held.
        if (world->chr_attackstop == 0) world->swing();
        world->attack_on = 1;
        if (auto_attack_allowed()) playerState = PLAYERSTATE::ATTACK;
    }
}

void player::atk_active() {
    if (atk_object && atk_spot) atk_object->set_position(atk_spot->position());
}

void player::renew_hitbox() {
    if (!atk_object) return;
    atk_active();
    // Out of the world and back: whatever the hit-box overlaps feels a new hit.
    atk_object->SetActive(false);
    atk_object->SetActive(true);
    StopCoroutine("swing_reach");
    StartCoroutine("swing_reach", put_away_hitbox());
}

eng::Routine player::put_away_hitbox() {
    co_await eng::wait(swing_reach);
    if (atk_object) atk_object->SetActive(false);
}

void player::ReleaseAttack() {
    show_button(action_button, action_at_rest);
    if (const Registry& r = registry_.get(); r.complete) r.world->attack_on = 0;
    if (m_goAutoPlayHint) m_goAutoPlayHint->SetActive(false);
}

void player::StartAttack() {
    playerState = PLAYERSTATE::ATTACK;
}

void player::StopAutoAttack() {
    ReleaseAttack();
    playerState = PLAYERSTATE::IDLE;
}

void player::SetCanTempAutoPlay(bool _auto) {
    cantempAutoPlay = _auto;
    if (!_auto) {
        ReleaseAttack();
        playerState = PLAYERSTATE::IDLE;
    }
    const Registry& r = registry_.get();
    if (!r.complete) return;
    for (size_t i : period_hints) set_shown(r.world->autoplayhint, i, !_auto);
}

void player::SetPlayerAutoAttack() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    canAutoPlay = std::ranges::any_of(r.slots->pocket_arr, [](const pocket& slot) {
        return slot.stats == 1 && slot.item == auto_attack_item;
    });
}

}  // namespace game
