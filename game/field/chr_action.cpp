/*
 * Brings the finger and the action key to the same pair of steps: press() shows the button down
 * and has the hero act, let_go() undoes both.
 */
#include "game/field/chr_action.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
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
    // The action key stands for the button: an open screen over it takes the key too.
    if (input.action_pressed() && !engine().events().covered(object())) {
        key_held_ = true;
        press();
    } else if (key_held_ && !input.action_held()) {
        // The release is taken even under an open screen, or a swing begun before it opened would
        // go on.
        key_held_ = false;
        let_go();
    }
}

void chr_action::press() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    player* hero = r.hero.get();
    hero->show_button(player::action_button, player::action_pressed);
    hero->attack();
}

void chr_action::let_go() {
    const Registry& r = registry_.get();
    // While canAutoPlay is set, the button keeps its pressed look and attack_on is left alone.
    if (!r.complete || r.hero->canAutoPlay) return;
    r.hero->show_button(player::action_button, player::action_at_rest);
    r.world->attack_on = 0;
}

}  // namespace game
