#pragma once
// The language manager: applies the language of the chosen language button when it is
// created, and again whenever a language button is pressed, so that every localized text
// follows the player's choice. Both scenes carry one.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Scene;
}

namespace game {

class ImageLacation;

class ZombieLocationManager : public eng::Component {
    ENG_COMPONENT(ZombieLocationManager)
public:
    /// The platform's name of the language applied ("ChineseTraditional"), as stored in
    /// the plain text "language".
    std::string m_systemLanguage;
    /// The name last given to the localization service.
    std::string m_setlanguage;
    eng::Ref<ImageLacation> m_setImage;
    bool isTestTranditional = false;  ///< kept for the scene; not read
    bool isTestEngilsh = false;       ///< kept for the scene; not read
    bool startByCleanData = false;    ///< kept for the scene; not read

    /// Applies the stored choice's language.
    void Awake() override;
    /// Applies the language of button `lang_num` (English when Data/language has none for
    /// it) to the picture set and the localization service, and stores its platform name.
    void ApplyLanguage(int32_t lang_num);

    /// The player chose language button `lang_num`: it becomes the setting, is stored, and
    /// the scene's manager applies it. The title's and the settings' buttons both come here.
    static void Choose(eng::Scene& scene, int32_t lang_num);

private:
    void apply(std::string_view chosen);
};

}  // namespace game
