/*
 * Adjusts a text's font size for English, always working from a backup of the original size. Awake
 * takes the backup before Start or a localization callback uses it.
 */
#include "game/ui/english_font_size_add.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/language_names.hpp"

namespace game {

ENG_DESCRIBE(EnglishFontSizeAdd, eng::Component) {
    t.field("sizeAdd", &EnglishFontSizeAdd::sizeAdd);
    t.field("fontSizeBackup", &EnglishFontSizeAdd::fontSizeBackup);
    t.op("OnModifyLocalization", &EnglishFontSizeAdd::OnModifyLocalization);
}

namespace {

bool in_english(const eng::Localization& localization) {
    // A substring match, so a longer language name that contains the English one counts too.
    return localization.current_language().find(language::english) != std::string::npos;
}

}  // namespace

void EnglishFontSizeAdd::Awake() {
    take_size();
}

void EnglishFontSizeAdd::Start() {
    if (in_english(engine().localization())) set_size(fontSizeBackup + sizeAdd);
}

void EnglishFontSizeAdd::OnModifyLocalization() {
    take_size();
    const eng::Localization& localization = engine().localization();
    // With no translation to apply, the size stays as it is.
    if (localization.current_translation().empty()) return;
    set_size(in_english(localization) ? fontSizeBackup + sizeAdd : fontSizeBackup);
}

void EnglishFontSizeAdd::take_size() {
    // Taken only once, so repeated changes do not add up: 20 with sizeAdd -3 gives 17 each time,
    // not 14.
    if (fontSizeBackup != -1) return;
    if (const auto* text = GetComponent<eng::Text>()) fontSizeBackup = text->fontSize;
}

void EnglishFontSizeAdd::set_size(int32_t size) {
    if (auto* text = GetComponent<eng::Text>()) text->fontSize = size;
}

}  // namespace game
