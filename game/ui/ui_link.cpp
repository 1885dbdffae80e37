/*
 * Records that the game was rated, rewards the player and opens the store page from a single
 * button. GoToRate writes the flag through SaveStore, and hadRate reads it back without needing an
 * instance.
 */
#include "game/ui/ui_link.hpp"

#include <cctype>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"
#include "game/ui/child_buttons.hpp"

namespace game {

namespace {

constexpr int32_t thank_you_diamonds = 50;

/// As a stored "true"/"false" reads: any case; anything else is false.
bool parse_flag(std::string text) {
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}

}  // namespace

ENG_DESCRIBE(UI_Link, eng::Component) {
    t.field("storeURL", &UI_Link::storeURL);
    t.op("GoToRate", &UI_Link::GoToRate);
}

bool UI_Link::hadRate(eng::Engine& engine) {
    return parse_flag(SaveStore(engine).text(keys::hadRate));
}

void UI_Link::Awake() {
    const std::vector<eng::Button*> buttons = child_buttons(object());
    if (!buttons.empty()) buttons.front()->add_listener([this] { GoToRate(); });
}

void UI_Link::GoToRate() {
    SaveStore store(engine());
    store.set_text(keys::hadRate, "true");
    store.save();
    const Registry& r = registry_.get();
    // Only the reward and the closing of the screen need the world; with an incomplete registry
    // the flag is still stored and the page still opened.
    if (r.complete) {
        r.world->dia += thank_you_diamonds;
        r.world->check_moneyData();
    }
    engine().open_url(storeURL);
    if (r.complete) r.world->ui_exit(screen::rating_link);
}

}  // namespace game
