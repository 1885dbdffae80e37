#pragma once
// The rating prompt, screen 47: the first button below it leads to the rating link
// (screen 48), the second closes the prompt.

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace game {

class UI_Rate : public eng::Component {
    ENG_COMPONENT(UI_Rate)
public:
    /// Binds the first two buttons below it.
    void Awake() override;
    /// Opens screen 48 with sound.
    void GoToLink();
    /// Closes screen 47 with sound.
    void CloseSelf();

private:
    RegistryLink registry_{"UI_Rate", {Entry::world}};
};

}  // namespace game
