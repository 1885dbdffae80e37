#pragma once
// A switch between the two Chinese languages, for checking the Chinese texts and pictures
// in a scene: each press applies the other one.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

class ImageLacation;

class LacationTest : public eng::Component {
    ENG_COMPONENT(LacationTest)
public:
    std::string m_setlanguage;  ///< the name last given to the localization service
    eng::Ref<ImageLacation> m_setImage;
    int32_t i = 0;  ///< presses so far: odd applies Traditional, even Simplified

    /// Applies Simplified Chinese once.
    void Start() override;
    void ClickToChangeLanguage();
};

}  // namespace game
