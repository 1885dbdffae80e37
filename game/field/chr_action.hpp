#pragma once
// The action button beside the stick: pressed, it does what the hero's place calls for
// (swing, open the screen of whom he stands at, or travel); let go, the held swing ends,
// unless the auto-attack item keeps him swinging. On the desktop the action key (and a
// gamepad's A) presses it as a finger would.

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "game/core/registry.hpp"

namespace game {

class chr_action : public eng::Component, public eng::PointerHandler {
    ENG_COMPONENT(chr_action)
public:
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override;
    void Update() override;

private:
    void press();
    void let_go();

    bool key_held_ = false;
    RegistryLink registry_{"chr_action", {Entry::world, Entry::hero}};
};

}  // namespace game
