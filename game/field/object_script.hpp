#pragma once
// A junk pile (or a safe) in the field. Its hits, breaking and loot come with the field
// objects; until then it carries the scene data they use: which record it is, its health
// bar and, for a safe, its place in the world's safe list.

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sprite_renderer.hpp"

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
};

}  // namespace game
