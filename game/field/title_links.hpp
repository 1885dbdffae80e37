#pragma once
// The addresses the title opens in the browser: the store page of the studio's other game,
// the privacy policy and the terms of use. They are the operator's to set, in
// data/config/links.json; an address that is missing or not https stays empty and opens
// nothing.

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

/// Opens `address` in the system browser; an empty one is logged and opens nothing.
void open_title_link(eng::Engine& engine, const std::string& address, const char* what);

}  // namespace game
