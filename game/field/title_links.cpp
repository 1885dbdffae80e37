#include "game/field/title_links.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace {

/// Only secure web pages: the file is configuration, but what it names leaves the game.
std::string web_address(const nlohmann::json& links, const char* key) {
    const auto it = links.find(key);
    if (it == links.end() || !it->is_string()) {
        eng::log_error("config/links.json: \"{}\" is missing or not a text", key);
        return {};
    }
    const std::string address = it->get<std::string>();
    if (!address.starts_with("https://") || address.size() <= 8) {
        eng::log_error("config/links.json: \"{}\" is not an https address: {}", key, address);
        return {};
    }
    return address;
}

}  // namespace

TitleLinks load_title_links(const eng::Engine& engine) {
    const auto file = engine.options().data_root / "config" / "links.json";
    std::ifstream in(file);
    const nlohmann::json links = nlohmann::json::parse(in, nullptr, false);
    if (!links.is_object()) {
        eng::log_error("config/links.json does not read as a JSON object ({})", file.string());
        return {};
    }
    return {web_address(links, "other_game_store"), web_address(links, "privacy_policy"),
            web_address(links, "terms_of_use")};
}

void open_title_link(eng::Engine& engine, const std::string& address, const char* what) {
    if (address.empty()) {
        eng::log_warn("no address for {} is configured", what);
        return;
    }
    engine.open_url(address);
}

}  // namespace game
