#pragma once
// A monster in the field: hit like a pile (without the practice pile's mildness), it
// bursts into coins and junk; monster 44 starts fever mode instead of giving junk, and
// the final monster (45) ends the game.

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Collider2D;
}

namespace game {

class object_mob_script : public eng::Component {
    ENG_COMPONENT(object_mob_script)
public:
    int32_t object_num = 0;  ///< its record in all_stats.object_arr: 43 to 46
    eng::Ref<eng::Object> hp_bar;
    eng::Ref<eng::Object> hp_frame;
    eng::Ref<eng::SpriteRenderer> hp_grade_frame;
    float hp = 0;
    eng::Ref<eng::Animator> object_anim;  ///< its own animator, taken at creation
    int32_t first_attack = 0;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    /// Every activation: untouched, its bar hidden and full.
    void object_reset();
    /// Loot kind k (0 to 4) of its record into the inventory and the loot row.
    void item_get(int32_t k);

private:
    void hit();
    void destroy(const Registry& r);

    RegistryLink registry_{"object_mob_script",
                           {Entry::world, Entry::hero_stats, Entry::tables, Entry::slots,
                            Entry::quests, Entry::pools}};
};

}  // namespace game
