#pragma once
// What the field's hit-point objects (piles, safes, monsters, the practice pile) share:
// the damage of a hit, the hit-point bar, the burst and coins of a break and the loot that
// lands in the inventory and in the loot row. Each takes the registry of the object that
// calls it, complete (approach checks for itself, since the hero's contacts come first).

#include <cstdint>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Random;
}

namespace game {

struct object_stats;
class player_stats;

namespace field {

/// One hit: D = itemeffect_atk + player_atk + atklevelplus × the level of skill 1, drawn
/// critical (3·D) when a draw of 0 to 29 falls below 5. With `boosts`, fever adds L + 40
/// (critical 2·L + 100) and the timed attack bonus L + 100 (critical 2·L + 200), L being
/// the hero's level.
struct hit {
    float damage = 0;
    bool critical = false;
};
hit draw_hit(eng::Random& random, const player_stats& stats, bool fever, bool boosts);

/// The hit sound: 7 for a critical hit, 6 otherwise.
void play_hit_sound(const Registry& r, const hit& h);

/// The record of field object `num`, or null (logged) when the table has none.
const object_stats* record_of(const Registry& r, int32_t num);

/// How a loot amount is drawn from its bound b: piles 1 to b, monsters 1 to b − 1 (at
/// least 1).
enum class amount_rule { up_to_bound, below_bound };

/// Loot kind k (0 to 4) of `record` into the inventory and loot slot k: onto the first
/// stack of the same junk, else into the first empty slot, else notice 1 and nothing.
void item_get(const Registry& r, const object_stats& record, int32_t k, amount_rule rule);

/// The loot of a break: every kind of the record when the load is below the cart's
/// capacity, else notice 0 and nothing.
void give_loot(const Registry& r, const object_stats& record, amount_rule rule);

/// Sound 8, the burst and 8 to 15 flying coins.
void burst_and_coins(const Registry& r);

/// The experience of a break, with the item bonus when `bonus`.
void give_exp(const Registry& r, const object_stats& record, bool bonus);

/// What every break ends with: the inventory and load refreshed.
void after_break(const Registry& r);

/// The hit-point bar of a field object: its frame and the grade picture of its record.
void show_frame(const Registry& r, const eng::Ref<eng::Object>& hp_frame,
                const eng::Ref<eng::SpriteRenderer>& hp_grade_frame, int32_t num);
/// The bar's x scale: `share` of the hit points left.
void set_bar(const eng::Ref<eng::Object>& hp_bar, float share);

/// Activation: untouched, the frame hidden and the bar full.
template <class T>
void reset_hit_points(T& c) {
    c.first_attack = 0;
    if (c.hp_frame) c.hp_frame->SetActive(false);
    if (c.hp_bar) c.hp_bar->localScale = {1, c.hp_bar->localScale.y, 0};
}

/// The hero comes near: the frame shows; he leaves an untouched object: it hides again.
template <class T>
void approach(const Registry& r, T& c, bool near) {
    if (near) {
        if (r.complete) show_frame(r, c.hp_frame, c.hp_grade_frame, c.object_num);
    } else if (c.first_attack == 0 && c.hp_frame)
        c.hp_frame->SetActive(false);
}

}  // namespace field
}  // namespace game
