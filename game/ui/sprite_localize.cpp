/*
 * Swaps a sprite renderer's picture for the one that matches the current language. Awake finds the
 * renderer and subscribes to language changes, and OnEnable applies the language already in force,
 * so both routes end in Localize.
 */
#include "game/ui/sprite_localize.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/ui/language_names.hpp"

namespace game {

ENG_DESCRIBE(SpriteLocalize, eng::Component) {
    t.field("zh_ch", &SpriteLocalize::zh_ch);
    t.field("zh_tw", &SpriteLocalize::zh_tw);
    t.field("en", &SpriteLocalize::en);
    t.field("englishRevertScale", &SpriteLocalize::englishRevertScale);
    t.field("spriteRenderer", &SpriteLocalize::spriteRenderer);
    t.op("Localize", &SpriteLocalize::Localize);
}

void SpriteLocalize::Awake() {
    spriteRenderer = GetComponent<eng::SpriteRenderer>();
    // The callback captures this component, so the subscription is held as its member and must not
    // be kept anywhere that outlives it.
    subscription_ = engine().localization().subscribe([this] { Localize(); });
}

void SpriteLocalize::OnEnable() {
    Localize();
}

void SpriteLocalize::Localize() {
    // Without a renderer on the object, language changes are ignored.
    if (!spriteRenderer) return;
    const std::string& current = engine().localization().current_language();
    if (current == language::traditional) {
        spriteRenderer->sprite = zh_tw;
    } else if (current == language::simplified) {
        spriteRenderer->sprite = zh_ch;
    } else if (current == language::english) {
        spriteRenderer->sprite = en;
        if (englishRevertScale) object().localScale = {1, 1, 1};
    }
}

}  // namespace game
