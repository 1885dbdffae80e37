#pragma once
// The battle's punch button: a press punches at once; the release ends a held punch.

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "game/core/registry.hpp"

namespace game {

class battle_punch_button : public eng::Component, public eng::PointerHandler {
    ENG_COMPONENT(battle_punch_button)
public:
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override;

private:
    void hold(bool pressed);

    RegistryLink registry_{"battle_punch_button", {Entry::battle}};
};

}  // namespace game
