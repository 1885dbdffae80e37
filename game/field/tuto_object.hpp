#pragma once
// The tutorial's practice pile at home: 30 hit points whatever its record says, plain
// damage without fever or the attack bonus, and its record's loot when it breaks.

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

class tuto_object : public eng::Component {
    ENG_COMPONENT(tuto_object)
public:
    int32_t object_num = 0;  ///< the record whose loot it gives
    eng::Ref<eng::Object> hp_bar;
    eng::Ref<eng::Object> hp_frame;
    eng::Ref<eng::SpriteRenderer> hp_grade_frame;
    float hp = 0;
    int32_t safe_num = 0;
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

    RegistryLink registry_{"tuto_object",
                           {Entry::world, Entry::hero_stats, Entry::tables, Entry::slots,
                            Entry::quests, Entry::pools, Entry::tutorial}};
};

}  // namespace game
