#pragma once
// The bank's amount keypad takes the keyboard while it is open: typed digits go to the
// amount as its digit buttons do, the erase key takes back the last one, and other typed
// characters are ignored. Sits on the keypad screen's root.

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace game {

class keypad_keys : public eng::Component {
    ENG_COMPONENT(keypad_keys)
public:
    void Update() override;

private:
    RegistryLink registry_{"keypad_keys", {Entry::world}};
};

}  // namespace game
