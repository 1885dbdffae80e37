/*
 * Runs a monster's fight from the first blow to the loot. Trigger contacts come in two kinds: the
 * hero's body starts or ends the approach, and his swing goes to hit, which takes off the damage
 * and hands over to destroy once hp reaches 0. Health, first_attack and the animator belong to
 * this object, while fever and quest counts are reached through the registry. Each activation
 * resets the monster, so the same object can be fought again.
 */
#include "game/field/object_mob_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/store/secure_prefs.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/field_hits.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

namespace {

constexpr int32_t fever_monster = 44, final_monster = 45;
// Monsters 43, 45 and 46 take a hard hit 3 times in 10.
constexpr int32_t hard_hit_draws = 10, hard_hit_above = 6;

bool takes_hard_hits(int32_t num) {
    return num == 43 || num == 45 || num == 46;
}

}  // namespace

ENG_DESCRIBE(object_mob_script, eng::Component) {
    t.field("object_num", &object_mob_script::object_num);
    t.field("hp_bar", &object_mob_script::hp_bar);
    t.field("hp_frame", &object_mob_script::hp_frame);
    t.field("hp_grade_frame", &object_mob_script::hp_grade_frame);
    t.field("hp", &object_mob_script::hp);
    t.field("object_anim", &object_mob_script::object_anim);
    t.field("first_attack", &object_mob_script::first_attack);
    t.op("object_reset", &object_mob_script::object_reset);
    t.op("item_get", &object_mob_script::item_get);
}

void object_mob_script::Awake() {
    object_anim = GetComponent<eng::Animator>();
}

void object_mob_script::OnEnable() {
    object_reset();
}

void object_mob_script::object_reset() {
    // A monster keeps moving while untouched.
    field::reset_hit_points(*this);
}

void object_mob_script::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.tag() == "Player") field::approach(registry_.get(), *this, true);
    if (other.tag() == "attack_col") hit();
}

void object_mob_script::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.tag() == "Player") field::approach(registry_.get(), *this, false);
}

void object_mob_script::hit() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const object_stats* record = field::record_of(r, object_num);
    if (!record) return;
    // Health is filled here, at the first blow, so this has to come before the subtraction below;
    // later blows skip it and carry on with the remaining hp.
    if (first_attack == 0) {
        hp = record->max_hp;
        field::show_frame(r, hp_frame, hp_grade_frame, object_num);
        first_attack = 1;
    }
    eng::Random& random = engine().random();
    const field::hit blow = field::draw_hit(random, *r.hero_stats, r.world->fever_onoff, true);
    field::play_hit_sound(r, blow);
    hp -= blow.damage;
    r.quests->quest_plus(0, 1);
    // The draw gives 0 to 9, and 7, 8 or 9 counts as hard. The && skips the draw for other
    // monsters, and the result picks only the animation trigger, not the damage.
    const bool hard =
        takes_hard_hits(object_num) && random.range(0, hard_hit_draws) > hard_hit_above;
    if (object_anim) object_anim->SetTrigger(hard ? "attack_col1" : "attack_col");
    // With max_hp 200, a first blow of 50 leaves 150 and a bar of 0.75. The test keeps a record
    // without hit points from causing a division by zero.
    field::set_bar(hp_bar, record->max_hp > 0 ? hp / record->max_hp : 0);
    if (hp <= 0) destroy(r);
}

// Expects a record that exists: hit has already looked it up, and here it is used without another
// check.
void object_mob_script::destroy(const Registry& r) {
    world_stats* world = r.world.get();
    const object_stats* record = field::record_of(r, object_num);
    field::burst_and_coins(r);
    object().SetActive(false);
    field::give_exp(r, *record, false);
    if (object_num == fever_monster) {
        world->start_fever(false);
        r.quests->quest_plus(16, 1);
    } else {
        field::give_loot(r, *record, field::amount_rule::below_bound);
    }
    field::after_break(r);
    // Comes last, once the experience and loot have been given.
    if (object_num == final_monster) {
        world->effect_refresh();
        world->ui_enter(screen::ending);
        singletone::Instance().ending_complete = 1;
        SaveStore store(engine());
        store.set_text(keys::Ending_complete, "1");
        store.save();
    }
}

void object_mob_script::item_get(int32_t k) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (const object_stats* record = field::record_of(r, object_num))
        field::item_get(r, *record, k, field::amount_rule::below_bound);
}

}  // namespace game
