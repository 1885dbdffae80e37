#pragma once
// Keeps the junk heap on the bed of the cart in use: every cart picture has its bed at
// another height, and the heap is one picture for all of them.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace game {

class cart_heap_seat : public eng::Component {
    ENG_COMPONENT(cart_heap_seat)
public:
    /// The heap's local position on each cart record's bed, by cart index.
    std::vector<eng::Vec2> seats;

    void Update() override;

private:
    RegistryLink registry_{"cart_heap_seat", {Entry::world}};
};

}  // namespace game
