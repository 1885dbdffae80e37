/*
 * Passes the pointer's press and release on to the battle script, which decides whether a punch or
 * a held run of punches follows.
 */
#include "game/field/battle_punch_button.hpp"

#include "game/field/battle_script.hpp"

namespace game {

ENG_DESCRIBE(battle_punch_button, eng::Component) {}

void battle_punch_button::OnPointerDown(const eng::PointerEventData&) {
    hold(true);
}

void battle_punch_button::OnPointerUp(const eng::PointerEventData&) {
    hold(false);
}

void battle_punch_button::hold(bool pressed) {
    if (const Registry& r = registry_.get(); r.complete) r.battle->btn_battle_hold(pressed);
}

}  // namespace game
