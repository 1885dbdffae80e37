#pragma once
// A home machine the hero can hit for its product: the coin machine pays coins, the
// medicine machine medicine, the generator charge, each by the machine's level and with
// its payout effect from the pool.

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Collider2D;
}

namespace game {

class object_machine : public eng::Component {
    ENG_COMPONENT(object_machine)
public:
    int32_t machine_num = 0;  ///< 0 the coin machine, 1 the medicine machine, else the generator
    eng::Ref<eng::Animator> object_anim;  ///< its own animator, taken at creation

    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    RegistryLink registry_{"object_machine",
                           {Entry::world, Entry::tables, Entry::hero_stats, Entry::pools}};
};

/// Machine `machine`'s output at its level (0 or 1): what one hit pays.
int32_t machine_payout(const Registry& r, int32_t machine);

}  // namespace game
