/*
 * Turns one back press into one action: a click on the topmost usable close button, or else the
 * exit question. Leaving takes a separate call to ExitGame.
 */
#include "game/ui/back_press_con.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "game/services/host_platform.hpp"
#include "game/ui/full_screen_dialog_base.hpp"

namespace game {

ENG_DESCRIBE(BackPressCon, eng::Component) {
    t.field("CloseButtonList", &BackPressCon::CloseButtonList);
    t.field("ExitPanel", &BackPressCon::ExitPanel);
    t.op("PopExitGame", &BackPressCon::PopExitGame);
    t.op("ExitGame", &BackPressCon::ExitGame);
}

void BackPressCon::Update() {
    // On the phone the back key belongs to the host, which quits the game.
    if (android_host || !engine().input().back_pressed()) return;
    for (auto it = CloseButtonList.rbegin(); it != CloseButtonList.rend(); ++it) {
        eng::Object* element = it->get();
        // Null and inactive entries are skipped, and so is an active object without a Button, so
        // none of them blocks the dialogs beneath.
        if (!element || !element->active()) continue;
        if (eng::Button* button = element->GetComponent<eng::Button>()) {
            button->click();
            // Stops here so that one press closes one dialog.
            return;
        }
    }
    PopExitGame();
}

void BackPressCon::PopExitGame() {
    // Without an exit panel the press has no effect.
    if (!ExitPanel) return;
    ExitPanel->SetActive(true);
    if (auto* dialog = ExitPanel->GetComponent<FullScreenDialogBase>()) dialog->Show();
}

void BackPressCon::ExitGame() {
    engine().request_quit();
}

}  // namespace game
