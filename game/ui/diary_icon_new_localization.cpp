/*
 * Puts the badge for the current language on the diary entries, once at the start and again
 * whenever the localization notifies its subscribers.
 */
#include "game/ui/diary_icon_new_localization.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/language_names.hpp"

namespace game {

ENG_DESCRIBE(Diary_icon_new_localization, eng::Component) {
    t.field("zh_ch", &Diary_icon_new_localization::zh_ch);
    t.field("zh_tw", &Diary_icon_new_localization::zh_tw);
    t.field("en", &Diary_icon_new_localization::en);
    t.op("Localize", &Diary_icon_new_localization::Localize);
}

void Diary_icon_new_localization::Start() {
    subscription_ = engine().localization().subscribe([this] { Localize(); });
    // The subscription serves later changes; this call sets the badges for the language already in
    // use.
    Localize();
}

void Diary_icon_new_localization::Localize() {
    const std::string& current = engine().localization().current_language();
    // A language other than these three gives null, and the badges keep the picture they have.
    const eng::Sprite* badge = current == language::traditional  ? &zh_ch
                               : current == language::simplified ? &zh_tw
                               : current == language::english    ? &en
                                                                 : nullptr;
    if (!badge) return;
    // Only direct children count as entries, and one without the icon or its Image is skipped.
    for (const auto& entry : object().children())
        if (eng::Object* icon = entry->Find("icon_new"))
            if (auto* image = icon->GetComponent<eng::Image>()) image->sprite = *badge;
}

}  // namespace game
