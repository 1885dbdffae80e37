/*
 * Runs a breakable pile that takes blows from colliders tagged attack_col until its hit points run
 * out. Activation resets it, the first blow sets its short fixed life and shows its frame, and
 * later blows only subtract damage. The blow that empties it hides the object, gives out
 * experience and loot from its record, and then marks the tutorial step done.
 */
#include "game/field/tuto_object.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/field_hits.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/tutorial_script.hpp"

namespace game {

namespace {

constexpr float practice_hp = 30;

}  // namespace

ENG_DESCRIBE(tuto_object, eng::Component) {
    t.field("object_num", &tuto_object::object_num);
    t.field("hp_bar", &tuto_object::hp_bar);
    t.field("hp_frame", &tuto_object::hp_frame);
    t.field("hp_grade_frame", &tuto_object::hp_grade_frame);
    t.field("hp", &tuto_object::hp);
    t.field("safe_num", &tuto_object::safe_num);
    t.field("object_anim", &tuto_object::object_anim);
    t.field("first_attack", &tuto_object::first_attack);
    t.op("object_reset", &tuto_object::object_reset);
    t.op("item_get", &tuto_object::item_get);
}

void tuto_object::Awake() {
    object_anim = GetComponent<eng::Animator>();
}

void tuto_object::OnEnable() {
    object_reset();
}

void tuto_object::object_reset() {
    field::reset_hit_points(*this);
    if (object_anim) object_anim->enabled = false;
}

void tuto_object::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.tag() == "Player") field::approach(registry_.get(), *this, true);
    if (other.tag() == "attack_col") hit();
}

void tuto_object::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.tag() == "Player") field::approach(registry_.get(), *this, false);
}

void tuto_object::hit() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    // Looked up before anything changes: without a record a blow does nothing, and destroy can use
    // the record without a test of its own.
    const object_stats* record = field::record_of(r, object_num);
    if (!record) return;
    if (first_attack == 0) {
        // Always a few swings, whatever the record, so the lesson stays short.
        hp = practice_hp;
        field::show_frame(r, hp_frame, hp_grade_frame, object_num);
        if (object_anim) object_anim->enabled = true;
        // Keeps later blows from refilling the hit points. With blows of 12, hp goes 18, 6, -6,
        // and the third breaks the pile.
        first_attack = 1;
    }
    const field::hit blow = field::draw_hit(engine().random(), *r.hero_stats, false, false);
    field::play_hit_sound(r, blow);
    hp -= blow.damage;
    if (object_anim) object_anim->SetTrigger("attack_col");
    // A record with max_hp 0 gives an empty bar instead of a division by zero.
    field::set_bar(hp_bar, record->max_hp > 0 ? hp / record->max_hp : 0);
    if (hp <= 0) destroy(r);
}

void tuto_object::destroy(const Registry& r) {
    const object_stats* record = field::record_of(r, object_num);
    object().SetActive(false);
    field::burst_and_coins(r);
    field::give_exp(r, *record, false);
    field::give_loot(r, *record, field::amount_rule::up_to_bound);
    // Runs the whole tutorial check at once and stores the progress, after coins, experience and
    // loot have been given.
    r.tutorial->complete_step(tutorial_step::practice_pile);
    field::after_break(r);
}

void tuto_object::item_get(int32_t k) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (const object_stats* record = field::record_of(r, object_num))
        field::item_get(r, *record, k, field::amount_rule::up_to_bound);
}

}  // namespace game
