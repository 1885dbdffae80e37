#pragma once
// The addresses the title opens in the browser: the store page of the studio's other game,
// the privacy policy and the terms of use. The operator sets them in data/config/links.json;
// only https addresses are taken. The privacy policy and the terms of use are shipped with
// the game (data/docs/) and open from there unless the operator names pages of their own.

#include <string>

namespace eng {
class Engine;
}

namespace game {

struct TitleLinks {
    std::string other_game_store;
    std::string privacy_policy;
    std::string terms_of_use;
};

/// Reads data/config/links.json; faults are logged and leave the address empty.
TitleLinks load_title_links(const eng::Engine& engine);

/// Opens `address` in the system browser; false (and logged) when there is none, the
/// shipped document is gone, or the browser could not be started.
bool open_title_link(eng::Engine& engine, const std::string& address, const char* what);

}  // namespace game
