/*
 * Turns two button presses into screen changes on the shared world: one opens the rating link, the
 * other closes the prompt.
 */
#include "game/ui/ui_rate.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/ui/child_buttons.hpp"

namespace game {

ENG_DESCRIBE(UI_Rate, eng::Component) {
    t.op("GoToLink", &UI_Rate::GoToLink);
    t.op("CloseSelf", &UI_Rate::CloseSelf);
}

void UI_Rate::Awake() {
    // Buttons are told apart by position alone, so their order matters; a missing second button
    // just leaves CloseSelf unbound.
    const std::vector<eng::Button*> buttons = child_buttons(object());
    if (buttons.size() > 0) buttons[0]->add_listener([this] { GoToLink(); });
    if (buttons.size() > 1) buttons[1]->add_listener([this] { CloseSelf(); });
}

void UI_Rate::GoToLink() {
    // With an incomplete registry the press does nothing.
    if (const Registry& r = registry_.get(); r.complete)
        r.world->ui_enter_with_sound(screen::rating_link);
}

void UI_Rate::CloseSelf() {
    if (const Registry& r = registry_.get(); r.complete)
        r.world->ui_exit_with_sound(screen::rating_prompt);
}

}  // namespace game
