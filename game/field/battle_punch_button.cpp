#include "game/field/battle_punch_button.hpp"

#include "game/core/game_script.hpp"
#include "game/field/battle_script.hpp"

namespace game {

ENG_DESCRIBE(battle_punch_button, eng::Component) {}

namespace {

void hold(bool pressed) {
    if (battle_script* battle = h::script ? h::script->_battle.get() : nullptr)
        battle->btn_battle_hold(pressed);
}

}  // namespace

void battle_punch_button::OnPointerDown(const eng::PointerEventData&) {
    hold(true);
}

void battle_punch_button::OnPointerUp(const eng::PointerEventData&) {
    hold(false);
}

}  // namespace game
