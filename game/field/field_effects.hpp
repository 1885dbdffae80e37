#pragma once
// The pooled effects of the field: each appears at the hero's attack point when taken
// from its pool and goes back by itself. The burst and the generator's spark are plain
// (destroy_object); the coin and medicine payouts show their amount in digit pictures;
// a flying coin is a real body that bounces on the ground and pays when the hero touches
// it. Deactivation cancels a pending return.

#include <array>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/registry.hpp"

namespace game {

class destroy_object : public eng::Component {
    ENG_COMPONENT(destroy_object)
public:
    void OnEnable() override;

private:
    RegistryLink registry_{"destroy_object", {Entry::hero, Entry::pools}};
};

class destroy_gold_effect : public eng::Component {
    ENG_COMPONENT(destroy_gold_effect)
public:
    std::array<eng::Ref<eng::SpriteRenderer>, 3> num{};  ///< the digits, most significant first
    void OnEnable() override;

private:
    RegistryLink registry_{"destroy_gold_effect",
                           {Entry::world, Entry::tables, Entry::hero, Entry::pools}};
};

class destroy_pill_effect : public eng::Component {
    ENG_COMPONENT(destroy_pill_effect)
public:
    std::array<eng::Ref<eng::SpriteRenderer>, 2> num{};
    void OnEnable() override;

private:
    RegistryLink registry_{"destroy_pill_effect",
                           {Entry::world, Entry::tables, Entry::hero, Entry::pools}};
};

class effect_field_coin_script : public eng::Component {
    ENG_COMPONENT(effect_field_coin_script)
public:
    eng::Ref<eng::Rigidbody2D> object_coin;
    eng::Ref<eng::Animator> anim_get;
    eng::Ref<eng::CircleCollider2D> object_coin_col;

    void OnEnable() override;
    void OnCollisionEnter2D(eng::Collider2D& other) override;

private:
    RegistryLink registry_{"effect_field_coin_script", {Entry::world, Entry::hero, Entry::pools}};
};

}  // namespace game
