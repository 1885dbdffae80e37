#pragma once
// A monster in the field. Its hits and breaking come with the field objects; until then it
// carries the scene data they use: which record it is and its health bar.

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sprite_renderer.hpp"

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
};

}  // namespace game
