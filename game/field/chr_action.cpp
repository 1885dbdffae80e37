#include "game/field/chr_action.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "game/core/game_script.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"

namespace game {

ENG_DESCRIBE(chr_action, eng::Component) {}

void chr_action::OnPointerDown(const eng::PointerEventData&) {
    press();
}

void chr_action::OnPointerUp(const eng::PointerEventData&) {
    let_go();
}

void chr_action::Update() {
    const eng::Input& input = engine().input();
    if (input.action_pressed()) {
        key_held_ = true;
        press();
    } else if (key_held_ && !input.action_held()) {
        key_held_ = false;
        let_go();
    }
}

void chr_action::press() {
    player* hero = h::script ? h::script->_player.get() : nullptr;
    if (!hero) return;
    hero->show_button(player::action_button, player::action_pressed);
    hero->attack();
}

void chr_action::let_go() {
    player* hero = h::script ? h::script->_player.get() : nullptr;
    if (!hero || hero->canAutoPlay) return;
    hero->show_button(player::action_button, player::action_at_rest);
    if (world_stats* world = h::script->_world.get()) world->attack_on = 0;
}

}  // namespace game
