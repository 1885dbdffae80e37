#pragma once
// A junk pile (or a safe) in the field. The hero's hit-box ("attack_col") takes off his
// damage; when the hit points run out it bursts into coins, gives experience and its junk
// (a safe pays money or diamonds instead). The first hit on a safe opens the safe reward.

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

class object_script : public eng::Component {
    ENG_COMPONENT(object_script)
public:
    int32_t object_num = 0;          ///< its record in all_stats.object_arr; 39 is the safe
    eng::Ref<eng::Object> hp_bar;    ///< its x scale shows the share of hit points left
    eng::Ref<eng::Object> hp_frame;  ///< the bar's frame, shown from the first approach
    eng::Ref<eng::SpriteRenderer> hp_grade_frame;  ///< the frame picture of the record's grade
    float hp = 0;
    int32_t safe_num = 0;                 ///< for a safe: its index in the world's tmp_safe_arr
    eng::Ref<eng::Animator> object_anim;  ///< its own animator, taken at creation
    int32_t first_attack = 0;             ///< 1 from the first hit on
    int32_t object_num_forQuest = 50;     ///< the repeatable quest it counts for; 50 none
    float maxhp = 0;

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

    RegistryLink registry_{"object_script",
                           {Entry::world, Entry::hero_stats, Entry::tables, Entry::slots,
                            Entry::quests, Entry::pools, Entry::tutorial}};
};

}  // namespace game
