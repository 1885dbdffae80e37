/*
 * Gives each pooled effect its short life. OnEnable() places the object at the attack point and
 * starts free_after(), which hands it back to the pool when its time is up. The plain burst and
 * the two payouts share play_once() and one fixed life, while the coin draws its own push and
 * life. Since objects are used again, OnEnable() must also undo whatever the last use left on
 * them.
 */
#include "game/field/field_effects.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/object_machine.hpp"
#include "game/field/object_pool.hpp"
#include "game/field/player.hpp"

namespace game {

namespace {

constexpr double effect_life = 0.97;
constexpr float least_coin_life = 3.5f, most_coin_life = 4.5f;
constexpr float coin_spread = 0.75f, least_coin_push = 4.5f, most_coin_push = 9.5f;
constexpr int64_t coin_value = 2;
constexpr int32_t coin_machine = 0, medicine_machine = 1;

void to_attack_point(const Registry& r, eng::Object& o) {
    // Without an attack point the effect stays where it last was.
    if (r.hero->atk_spot) o.set_position(r.hero->atk_spot->position());
}

// The routine outlives the call that starts it, so `pools` is held by value and tested again after
// the wait.
eng::Routine free_after(eng::Ref<ObjectPoolManager> pools, eng::Object& o, double seconds) {
    co_await eng::wait(seconds);
    if (pools) pools->Free(o);
}

/// Appears at the attack point and returns to its pool after `seconds`.
void play_once(const Registry& r, eng::Component& effect, double seconds) {
    to_attack_point(r, effect.object());
    effect.StartCoroutine("free", free_after(r.pools, effect.object(), seconds));
}

/// `value` in at least as many digits as there are renderers, most significant first.
template <size_t N>
void show_digits(const Registry& r, const std::array<eng::Ref<eng::SpriteRenderer>, N>& num,
                 int32_t value) {
    const world_stats* world = r.world.get();
    // Three renderers show 45 as "045". `value` must not be negative and must fit in N digits,
    // since just the first N characters are drawn.
    const std::string digits = fmt::format("{:0{}d}", value, N);
    for (size_t i = 0; i < N; ++i)
        if (num[i]) num[i]->sprite = world->num_image[static_cast<size_t>(digits[i] - '0')];
}

}  // namespace

ENG_DESCRIBE(destroy_object, eng::Component) {}

ENG_DESCRIBE(destroy_gold_effect, eng::Component) {
    t.field("num", &destroy_gold_effect::num);
}

ENG_DESCRIBE(destroy_pill_effect, eng::Component) {
    t.field("num", &destroy_pill_effect::num);
}

ENG_DESCRIBE(effect_field_coin_script, eng::Component) {
    t.field("object_coin", &effect_field_coin_script::object_coin);
    t.field("anim_get", &effect_field_coin_script::anim_get);
    t.field("object_coin_col", &effect_field_coin_script::object_coin_col);
}

void destroy_object::OnEnable() {
    if (const Registry& r = registry_.get(); r.complete) play_once(r, *this, effect_life);
}

void destroy_gold_effect::OnEnable() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    // This only shows the payout; no money is added here. The digits are set before the effect is
    // placed and timed.
    show_digits(r, num, machine_payout(r, coin_machine));
    play_once(r, *this, effect_life);
}

void destroy_pill_effect::OnEnable() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    show_digits(r, num, machine_payout(r, medicine_machine));
    play_once(r, *this, effect_life);
}

void effect_field_coin_script::OnEnable() {
    object_coin = GetComponent<eng::Rigidbody2D>();
    anim_get = GetComponent<eng::Animator>();
    object_coin_col = GetComponent<eng::CircleCollider2D>();
    // A coin that was touched goes back to its pool as a trigger and pinned in place, so both are
    // undone here and below.
    if (object_coin_col) object_coin_col->isTrigger = false;
    const Registry& r = registry_.get();
    if (!r.complete) return;
    to_attack_point(r, object());
    eng::Random& random = engine().random();
    const float u = random.range(-coin_spread, coin_spread);
    const float v = random.range(least_coin_push, most_coin_push);
    if (object_coin) {
        object_coin->freezePositionX = object_coin->freezePositionY = false;
        object_coin->freezeRotation = true;
        // Speed left from the last use would add to the new push.
        object_coin->velocity = {};
        // The sideways push is a share of the upward one: u = 0.5 and v = 8 give (4, 16). It stays
        // within 0.375 of the upward push, so coins fly up in a narrow fan.
        object_coin->AddForce({u * v, 2 * v}, eng::ForceMode2D::Impulse);
    }
    // Each coin draws its own life, so coins thrown together do not all vanish at once.
    const float life = random.range(least_coin_life, most_coin_life);
    StartCoroutine("free", free_after(r.pools, object(), life));
}

void effect_field_coin_script::OnCollisionEnter2D(eng::Collider2D& other) {
    const Registry& r = registry_.get();
    if (other.tag() != "Player" || !r.complete) return;
    world_stats* world = r.world.get();
    // As a trigger the coin no longer makes solid contacts, so one coin pays once.
    if (object_coin_col) object_coin_col->isTrigger = true;
    if (object_coin) {
        // The ground no longer holds up a trigger, so the coin is pinned or it would fall through.
        object_coin->freezePositionX = object_coin->freezePositionY = true;
        object_coin->velocity = {};
    }
    world->sound_play(menu_sound::coin);
    // The coin is not freed here: the routine from OnEnable() returns it at the end of its life,
    // which leaves time for the animation.
    if (anim_get) anim_get->SetTrigger("get");
    world->gold += coin_value;
    world->check_moneyData();
}

}  // namespace game
