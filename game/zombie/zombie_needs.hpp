#pragma once
// Her wants at home: the hungry and thirsty marks over her head show while her food or
// water is low, and never once she is dead (her own figure shows that).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Object;
}

namespace game {

class zombie_needs : public eng::Component {
    ENG_COMPONENT(zombie_needs)
public:
    eng::Ref<eng::Object> hungry;
    eng::Ref<eng::Object> thirsty;

    void Update() override;

private:
    RegistryLink registry_{"zombie_needs", {Entry::world}};
};

}  // namespace game
