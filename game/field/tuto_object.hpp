#pragma once
// The tutorial's practice pile at home. Its hits and loot come with the field objects;
// until then it carries the scene data they use.

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sprite_renderer.hpp"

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
};

}  // namespace game
