/*
 * Takes a junk pile or a safe through approach, blows and destruction. The contact handlers pass
 * the hero's body to the approach display and his swing to hit, which fills hp on the first blow,
 * subtracts the damage and calls destroy at 0 or below. There the two kinds part: a safe pays
 * diamonds or gold straight into the world stats, while a pile may advance a quest and gives its
 * loot. Both hit and item_get do nothing until the registry is complete.
 */
#include "game/field/object_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/field_hits.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"

namespace game {

namespace {

constexpr int32_t safe = 39;
constexpr float drink_hint_loss = 100;
constexpr int32_t diamond_draws = 100, diamond_below = 11;  // 11 in 100
constexpr int32_t safe_diamonds = 2, safe_diamonds_magic = 4;
constexpr int32_t least_safe_gold = 50, safe_gold_bound = 1000000;

}  // namespace

ENG_DESCRIBE(object_script, eng::Component) {
    t.field("object_num", &object_script::object_num);
    t.field("hp_bar", &object_script::hp_bar);
    t.field("hp_frame", &object_script::hp_frame);
    t.field("hp_grade_frame", &object_script::hp_grade_frame);
    t.field("hp", &object_script::hp);
    t.field("safe_num", &object_script::safe_num);
    t.field("object_anim", &object_script::object_anim);
    t.field("first_attack", &object_script::first_attack);
    t.field("object_num_forQuest", &object_script::object_num_forQuest);
    t.field("maxhp", &object_script::maxhp);
    t.op("object_reset", &object_script::object_reset);
    t.op("item_get", &object_script::item_get);
}

void object_script::Awake() {
    object_anim = GetComponent<eng::Animator>();
}

void object_script::OnEnable() {
    object_reset();
}

void object_script::object_reset() {
    field::reset_hit_points(*this);
    // The animator stays off until the first blow, so an untouched pile stands still; hit has to
    // switch it on before setting its trigger.
    if (object_anim) object_anim->enabled = false;
}

void object_script::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.tag() == "Player") field::approach(registry_.get(), *this, true);
    if (other.tag() == "attack_col") hit();
}

void object_script::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.tag() == "Player") field::approach(registry_.get(), *this, false);
}

void object_script::hit() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats* world = r.world.get();
    const object_stats* record = field::record_of(r, object_num);
    if (!record) return;
    if (first_attack == 0) {
        // Only the first blow opens the reward screen, before any damage is taken off; the payout
        // itself still waits for destroy.
        if (object_num == safe) {
            world->ui_enter(screen::safe_found);
            world->safe_broke = safe_num;
        }
        hp = maxhp = record->max_hp;
        field::show_frame(r, hp_frame, hp_grade_frame, object_num);
        if (object_anim) object_anim->enabled = true;
        first_attack = 1;
    }
    const field::hit blow =
        field::draw_hit(engine().random(), *r.hero_stats, world->fever_onoff, true);
    field::play_hit_sound(r, blow);
    hp -= blow.damage;
    r.quests->quest_plus(0, 1);
    if (object_anim) object_anim->SetTrigger("attack_col");
    field::set_bar(hp_bar, record->max_hp > 0 ? hp / record->max_hp : 0);
    // Measures the loss since the first blow, not a single blow: 60 and then 50 make 110 and pass
    // the limit of 100. The flag is set and saved at once, so later blows do not add the hint
    // again.
    if (maxhp - hp >= drink_hint_loss && world->IsShowDrinkBtn == 0) {
        r.tutorial->AddTuto();
        world->IsShowDrinkBtn = 1;
        SaveStore store(engine());
        store.set(keys::showdrink, 1);
        store.save();
    }
    if (hp <= 0) destroy(r);
}

void object_script::destroy(const Registry& r) {
    world_stats* world = r.world.get();
    // hit has found this record before calling, so it is used below without a check.
    const object_stats* record = field::record_of(r, object_num);
    field::burst_and_coins(r);
    object().SetActive(false);
    field::give_exp(r, *record, true);
    // The default of 50 fails this test, so a pile that serves no repeatable quest reports
    // nothing.
    if (object_num_forQuest < 50) r.quests->quest_sub_plus(object_num_forQuest);
    if (object_num == safe) {
        r.quests->quest_plus(23, 1);
        eng::Random& random = engine().random();
        // Draws of 0 to 10 out of 0 to 99 bring diamonds, 2 or, with itemeffect_masic, 4; the
        // other 89 bring 50 to 999999 gold.
        if (random.range(0, diamond_draws) < diamond_below) {
            world->effect(effect::diamonds);
            const bool magic = r.hero_stats->itemeffect_masic;
            world->dia += magic ? safe_diamonds_magic : safe_diamonds;
            world->effect(effect::diamonds);
        } else {
            world->effect(effect::money);
            world->gold += random.range(least_safe_gold, safe_gold_bound);
            world->effect(effect::money);
        }
        world->check_moneyData();
    } else {
        // A negative result means that no quest counts this pile, and only its loot follows.
        if (const int32_t q = pile_quest(object_num); q >= 0) r.quests->quest_plus(q, 1);
        field::give_loot(r, *record, field::amount_rule::up_to_bound);
    }
    field::after_break(r);
}

void object_script::item_get(int32_t k) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (const object_stats* record = field::record_of(r, object_num))
        field::item_get(r, *record, k, field::amount_rule::up_to_bound);
}

}  // namespace game
