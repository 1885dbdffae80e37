#pragma once
// The privacy consent gate of the title. Until the player accepts the privacy policy and the
// terms of use no start button gets past its window; the acceptance is kept in the plain
// store ("PrivacyPolicy" = 1) and the start then goes on as if pressed again.

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/routine/routine.hpp"
#include "game/field/title_links.hpp"

namespace eng {
class Object;
}

namespace game {

class GDPRCTRL : public eng::Component {
    ENG_COMPONENT(GDPRCTRL)
public:
    eng::Ref<eng::Object> privacyWindow;  ///< the consent window
    eng::Ref<eng::Object> privacyButton;  ///< its accepting button
    eng::Sprite GP_Logo;                  ///< the title logo of this edition
    eng::Ref<eng::Object> linkNotice;     ///< says a document could not be opened

    /// Puts this edition's logo on the title.
    void Awake() override;

    void OpenPrivacyWindow();
    void OpenPrivacyUrl();
    void OpenTermsUrl();
    /// Keeps the consent, closes the gate and starts the game from the title.
    void AgreePrivacy();

private:
    void open_document(const std::string& address, const char* what);
    /// Shows the link notice for a while.
    eng::Routine show_link_notice();

    TitleLinks links_;
};

}  // namespace game
