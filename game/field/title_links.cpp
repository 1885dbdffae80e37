/*
 * Settles which addresses the title can hand to the browser. Loading reads the JSON settings once,
 * takes an https address where one is given, and for the two legal documents falls back to a file
 * in the data folder. An empty string stands for no address throughout, and opening turns it down
 * with a warning.
 */
#include "game/field/title_links.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace {

/// Only secure web pages: the file is configuration, but what it names leaves the game.
std::string web_address(const nlohmann::json& links, const char* key) {
    const auto it = links.find(key);
    // An absent key gives an empty address without a log entry.
    if (it == links.end()) return {};
    if (!it->is_string()) {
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

/// The operator's address, else the document shipped with the game (docs/<key>.html).
std::string document_address(const eng::Engine& engine, const nlohmann::json& links,
                             const char* key) {
    if (std::string address = web_address(links, key); !address.empty()) return address;
    const auto shipped = engine.options().data_root / "docs" / (std::string(key) + ".html");
    std::error_code error;
    // A file address needs the full path, and the data root may be relative.
    const auto absolute = std::filesystem::absolute(shipped, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        eng::log_error("the game's {} is missing ({})", key, shipped.string());
        return {};
    }
    return "file://" + absolute.lexically_normal().string();
}

}  // namespace

TitleLinks load_title_links(const eng::Engine& engine) {
    const auto file = engine.options().data_root / "config" / "links.json";
    std::ifstream in(file);
    // Parsing without exceptions turns a missing or malformed file into a discarded value, which
    // the object test below catches.
    nlohmann::json links = nlohmann::json::parse(in, nullptr, false);
    if (!links.is_object()) {
        eng::log_error("config/links.json does not read as a JSON object ({})", file.string());
        // With an empty object each lookup misses, so the shipped documents are still found.
        links = nlohmann::json::object();
    }
    return {web_address(links, "other_game_store"),
            document_address(engine, links, "privacy_policy"),
            document_address(engine, links, "terms_of_use")};
}

bool open_title_link(eng::Engine& engine, const std::string& address, const char* what) {
    if (address.empty()) {
        eng::log_warn("no address for {} is configured", what);
        return false;
    }
    // A shipped document may have been removed since the title started.
    if (address.starts_with("file://") &&
        !std::filesystem::is_regular_file(address.substr(std::string_view("file://").size()))) {
        eng::log_warn("{} is gone: {}", what, address);
        return false;
    }
    return engine.open_url(address);
}

}  // namespace game
