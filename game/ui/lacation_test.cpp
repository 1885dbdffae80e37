/*
 * Picks a Chinese language by the parity of i, gives its name to the localization service and then
 * to the linked picture set, if one is set, and advances i for the next press.
 */
#include "game/ui/lacation_test.hpp"

#include "engine/core/engine.hpp"
#include "engine/text/localization.hpp"
#include "game/ui/image_lacation.hpp"
#include "game/ui/language_names.hpp"

namespace game {

ENG_DESCRIBE(LacationTest, eng::Component) {
    t.field("m_setlanguage", &LacationTest::m_setlanguage);
    t.field("m_setImage", &LacationTest::m_setImage);
    t.field("i", &LacationTest::i);
    t.op("ClickToChangeLanguage", &LacationTest::ClickToChangeLanguage);
}

void LacationTest::Start() {
    // With i at its default of 0 this run picks Simplified and leaves i at 1, so the next press
    // picks Traditional.
    ClickToChangeLanguage();
}

void LacationTest::ClickToChangeLanguage() {
    m_setlanguage = std::string(i % 2 != 0 ? language::traditional : language::simplified);
    engine().localization().SetCurrentLanguage(m_setlanguage);
    if (m_setImage) m_setImage->InitLanguage(m_setlanguage);
    ++i;
}

}  // namespace game
