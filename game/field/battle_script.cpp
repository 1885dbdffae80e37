/*
 * Runs a battle from the enemy's record to the reward. battle_start() fills the state and starts
 * the battle() routine, which drains the gauge and watches for the win. Punches come from
 * btn_battle_hold() and, while the button is held, from Update(); both go through
 * btn_battle_attack(), which raises the gauge, takes hit points and redraws. A punch does not end
 * the battle itself: the routine finds the hit points gone and calls battle_end(). battle_onoff
 * gates the punches, so one that comes outside a battle changes nothing.
 */
#include "game/field/battle_script.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player_stats.hpp"

namespace game {

namespace {

constexpr float punch_step = 0.05f;
constexpr double battle_step = 0.033;
/// A held punch counts as taps at this rate (the hold-to-punch setting).
constexpr double held_taps_per_second = 8;
constexpr int32_t least_coins = 50;
constexpr int32_t most_coins = 20000;  // excluded
constexpr int32_t punch_sound = 10;

void set_fill(const eng::Ref<eng::Image>& image, float amount) {
    if (image) image->fillAmount = amount;
}

// The result points into the table itself and is null for an index outside it, so callers test it
// before use.
const enermy* enemy_of(const all_stats& tables, int32_t n) {
    if (n < 0 || static_cast<size_t>(n) >= tables.enermy_arr.size()) return nullptr;
    return &tables.enermy_arr[n];
}

}  // namespace

ENG_DESCRIBE(battle_script, eng::Component) {
    t.field("bttale_hp_bar", &battle_script::bttale_hp_bar);
    t.field("battle_hp_text", &battle_script::battle_hp_text);
    t.field("battle_lv_text", &battle_script::battle_lv_text);
    t.field("bttale_punch_gage", &battle_script::bttale_punch_gage);
    t.field("punch_stats", &battle_script::punch_stats);
    t.field("enermy_hp_now", &battle_script::enermy_hp_now);
    t.field("enermy_num", &battle_script::enermy_num);
    t.field("battle_onoff", &battle_script::battle_onoff);
    t.field("enermy_face_object", &battle_script::enermy_face_object);
    t.field("battle_gage_decrement", &battle_script::battle_gage_decrement);
    t.op("battle_start", &battle_script::battle_start);
    t.op("battle_end", &battle_script::battle_end);
    t.op("btn_battle_attack", &battle_script::btn_battle_attack);
    t.op("btn_battle_hold", &battle_script::btn_battle_hold);
    t.op("check_battle_stats", &battle_script::check_battle_stats);
    t.op("punch_damage", &battle_script::punch_damage);
}

ENG_DESCRIBE(attack_endevent, eng::StateBehaviour) {}
ENG_DESCRIBE(battle_start, eng::StateBehaviour) {}

// The gauge's place picks the damage: 0.5 or less gives 1, 0.6 gives 3 and 0.9 gives 9; with the
// bat these are 2, 5 and 12.
int32_t battle_script::punch_damage(float p, bool bat) {
    if (p <= 0.5f) return bat ? 2 : 1;
    if (p <= 0.8f) return bat ? 5 : 3;
    return bat ? 12 : 9;
}

void battle_script::battle_start() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const enermy* enemy = enemy_of(*r.tables, enermy_num);
    if (!enemy) return;
    r.world->ui_enter(screen::battle);
    // battle_end() leaves the last enemy's picture active, so all are hidden before the right one
    // is shown.
    for (const enermy& e : r.tables->enermy_arr)
        if (e.enermy_object) e.enermy_object->SetActive(false);
    if (enemy->enermy_object) enemy->enermy_object->SetActive(true);
    // Filled before the routine starts, since battle() takes 0 or less as a win.
    enermy_hp_now = enemy->hp;
    if (battle_lv_text[1]) battle_lv_text[1]->text = std::to_string(enemy->level);
    punch_stats = 0;
    battle_gage_decrement = enemy->gage_decrement;
    set_fill(bttale_punch_gage, 0);
    // btn_battle_hold() can set this with no battle on; a press from before the start must not go
    // on as punches.
    held_ = false;
    check_battle_stats();
    StartCoroutine("battle", battle());
    battle_onoff = true;
}

void battle_script::battle_end(int32_t v) {
    // Cleared before the registry is asked, so the punching stops even if the screen cannot be
    // closed.
    battle_onoff = false;
    held_ = false;
    StopCoroutine("battle");
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats* world = r.world.get();
    world->ui_exit(screen::battle);
    if (v != 1) return;
    player_stats& hero = *r.hero_stats;
    // The upper bound is excluded, so the draw is 0 or 1: coins (50 to 19,999) on 1, a diamond on
    // 0.
    if (hero.randomint(0, 2) == 1) {
        world->effect(effect::money);
        world->gold += hero.randomint(least_coins, most_coins);
    } else {
        world->effect(effect::diamonds);
        world->dia += 1;
    }
    world->check_moneyData();
}

void battle_script::btn_battle_attack() {
    const Registry& r = registry_.get();
    if (!battle_onoff || !r.complete) return;
    player_stats& hero = *r.hero_stats;
    hero.effectsound_play(punch_sound);
    // The gauge rises before the damage is read, so the punch counts at its new level. A gauge at
    // 0.98 still takes a whole step, to 1.03.
    if (punch_stats < 1) punch_stats += punch_step;
    set_fill(bttale_punch_gage, punch_stats);
    enermy_hp_now -= punch_damage(punch_stats, hero.itemeffect_bat);
    check_battle_stats();
}

void battle_script::btn_battle_hold(bool pressed) {
    // Without the setting a press is one punch and nothing is held; a release clears the hold
    // either way.
    held_ = pressed && singletone::Instance().hold_punch == 1;
    if (!pressed) return;
    btn_battle_attack();
    hold_next_ = engine().time().time() + 1 / held_taps_per_second;
}

void battle_script::Update() {
    if (!held_ || !battle_onoff) return;
    const double now = engine().time().time();
    // Catches up on taps that fell due within a long frame: with the next tap at 10.125 s and the
    // clock at 10.4 s, three are made and the next is due at 10.5 s. Stepping from the due time,
    // not from now, keeps the rate independent of the frame rate.
    while (held_ && battle_onoff && now >= hold_next_) {
        btn_battle_attack();
        hold_next_ += 1 / held_taps_per_second;
    }
}

void battle_script::check_battle_stats() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const enermy* enemy = enemy_of(*r.tables, enermy_num);
    // Without a record the full amount is 0, which empties the bar below instead of dividing by
    // zero.
    const int32_t full = enemy ? enemy->hp : 0;
    if (battle_hp_text[1])
        battle_hp_text[1]->text = std::to_string(enermy_hp_now) + "/" + std::to_string(full);
    set_fill(bttale_hp_bar[1],
             full > 0 ? static_cast<float>(enermy_hp_now) / static_cast<float>(full) : 0.0f);
    // The health check fills the hero's side.
    r.world->check_PlayerhelthData();
}

eng::Routine battle_script::battle() {
    for (;;) {
        if (enermy_hp_now <= 0) {
            battle_end(1);
            co_return;
        }
        // The drain may carry the gauge just below 0, where it stops: with a decrement of 0.02,
        // 0.01 becomes -0.01, and the next punch lifts it to 0.04.
        if (punch_stats > 0) {
            punch_stats -= battle_gage_decrement;
            set_fill(bttale_punch_gage, punch_stats);
        }
        co_await eng::wait(battle_step);
    }
}

void attack_endevent::OnStateExit(eng::Animator&) {
    const Registry& r = registry_.get();
    if (r.complete && r.world->time_onoff) r.world->chr_attackstop = 0;
}

// enermy_num must be set before the alert ends, since battle_start() reads it to find the enemy.
void battle_start::OnStateExit(eng::Animator&) {
    if (const Registry& r = registry_.get(); r.complete) r.battle->battle_start();
}

}  // namespace game
