#pragma once
// The rating link, screen 48: its button stores that the game has been rated, pays the
// thank-you diamonds and opens the game's store page.

#include <string>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Engine;
}

namespace game {

class UI_Link : public eng::Component {
    ENG_COMPONENT(UI_Link)
public:
    /// The game's page in the store (configuration, set in the scene).
    std::string storeURL;

    /// The game has been rated: "hadRate" in the secure store reads as true.
    static bool hadRate(eng::Engine& engine);

    /// Binds the first button below it to GoToRate.
    void Awake() override;
    /// Stores "hadRate" = "true", adds 50 diamonds, opens the store page and closes
    /// screen 48 without a sound.
    void GoToRate();

private:
    RegistryLink registry_{"UI_Link", {Entry::world}};
};

}  // namespace game
