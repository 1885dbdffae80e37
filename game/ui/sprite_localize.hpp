#pragma once
// A scene picture that changes with the language.

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/text/localization.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class SpriteLocalize : public eng::Component {
    ENG_COMPONENT(SpriteLocalize)
public:
    SpriteLocalize() = default;
    /// A copy takes its own picture and subscribes when it is created.
    SpriteLocalize(const SpriteLocalize& other)
        : Component(other),
          zh_ch(other.zh_ch),
          zh_tw(other.zh_tw),
          en(other.en),
          englishRevertScale(other.englishRevertScale) {}

    eng::Sprite zh_ch;  ///< Simplified Chinese
    eng::Sprite zh_tw;  ///< Traditional Chinese
    eng::Sprite en;
    /// In English the object's scale goes back to (1, 1, 1).
    bool englishRevertScale = false;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  ///< its own, taken at creation

    void Awake() override;
    void OnEnable() override;
    /// The current language's picture; languages without one leave the picture as it is.
    void Localize();

private:
    eng::Localization::Subscription subscription_;
};

}  // namespace game
