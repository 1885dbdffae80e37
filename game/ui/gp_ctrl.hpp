#pragma once
// Fixes of a few panels' pictures, places and fonts (object "GP_Ctrl" of the main scene),
// and the screen kept awake while the game runs. A fix whose panel is not in the scene is
// skipped.

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

class GP_Ctrl : public eng::Component {
    ENG_COMPONENT(GP_Ctrl)
public:
    eng::Sprite battleImage_01;  ///< the battle's tap picture; unset: no panel is fixed
    eng::Font change_font;       ///< for the texts of the quest list and the daily panel

    void Start() override;
    /// `root` and every descendant, depth first: each text without a Localize beside it
    /// takes change_font.
    void ChangeFont(eng::Object& root);
};

}  // namespace game
