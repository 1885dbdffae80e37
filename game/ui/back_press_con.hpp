#pragma once
// Off the phone the back key (Escape) closes the dialog on top: it clicks the close button
// of the last open dialog in CloseButtonList; with none open it asks whether to leave the
// game (ExitPanel). On the phone the host takes the back key.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

class BackPressCon : public eng::Component {
    ENG_COMPONENT(BackPressCon)
public:
    /// Close buttons, later ones on top: the walk starts at the last.
    std::vector<eng::Ref<eng::Object>> CloseButtonList;
    /// Asks whether to leave; a FullScreenDialogBase on it is shown animated.
    eng::Ref<eng::Object> ExitPanel;

    void Update() override;
    void PopExitGame();
    /// Ends the game (the exit panel's confirm button).
    void ExitGame();
};

}  // namespace game
