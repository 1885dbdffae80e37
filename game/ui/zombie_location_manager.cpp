/*
 * Turns a language button's number into a language name and applies it to the preferences, the
 * picture set and the localization service. Awake and ApplyLanguage both end in apply, which does
 * the actual switch. Choose is the way in for a new choice: it updates the shared setting, saves
 * it and then passes the number to the manager found in the scene.
 */
#include "game/ui/zombie_location_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/text/localization.hpp"
#include "game/core/save_keys.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/ui/image_lacation.hpp"
#include "game/ui/language_names.hpp"

namespace game {

ENG_DESCRIBE(ZombieLocationManager, eng::Component) {
    t.field("m_systemLanguage", &ZombieLocationManager::m_systemLanguage);
    t.field("m_setlanguage", &ZombieLocationManager::m_setlanguage);
    t.field("m_setImage", &ZombieLocationManager::m_setImage);
    t.field("isTestTranditional", &ZombieLocationManager::isTestTranditional);
    t.field("isTestEngilsh", &ZombieLocationManager::isTestEngilsh);
    t.field("startByCleanData", &ZombieLocationManager::startByCleanData);
    t.op("ApplyLanguage", &ZombieLocationManager::ApplyLanguage);
}

void ZombieLocationManager::Awake() {
    // The title loads the choice and always stores one; a main scene started on its own (the
    // console, the tests) takes the stored choice, and without one keeps the language the
    // game starts in.
    singletone& settings = singletone::Instance();
    const SaveStore store(engine());
    if (!store.has(keys::lang_num)) {
        const std::string current = engine().localization().current_language();
        // When no button stands for the current language, lang_num keeps the value it had. The
        // number is not stored here, so this branch is taken again until something stores one.
        settings.lang_num = language::button_of(engine(), current).value_or(settings.lang_num);
        apply(current);
        return;
    }
    settings.lang_num = store.integer(keys::lang_num);
    ApplyLanguage(settings.lang_num);
}

void ZombieLocationManager::ApplyLanguage(int32_t lang_num) {
    apply(language::name_of_button(engine(), lang_num));
}

void ZombieLocationManager::apply(std::string_view chosen) {
    // Stored by the platform's name, which the Traditional Chinese picture set looks for.
    m_systemLanguage = std::string(language::system_name_of(chosen));
    engine().prefs().SetString(keys::language.name, m_systemLanguage);
    m_setlanguage = std::string(language::from_system_name(m_systemLanguage));
    // The picture set is optional and gets its language just before the localization service does.
    if (m_setImage) m_setImage->InitLanguage(m_setlanguage);
    engine().localization().SetCurrentLanguage(m_setlanguage);
}

void ZombieLocationManager::Choose(eng::Scene& scene, int32_t lang_num) {
    // The setting is changed and saved before the manager is looked up, so without a manager the
    // choice still holds for the next Awake that reads it, and only the current language stays.
    singletone::Instance().lang_num = lang_num;
    SaveStore store(scene.engine());
    store.set(keys::lang_num, lang_num);
    store.save();
    if (auto* manager = scene.FindComponent<ZombieLocationManager>())
        manager->ApplyLanguage(lang_num);
    else
        eng::log_error("scene \"{}\" has no ZombieLocationManager: the language stays {}",
                       scene.name(), scene.engine().localization().current_language());
}

}  // namespace game
