/*
 * Translates language names between the localization service, the platform and locale tags, and
 * looks up the language buttons' sections in a JSON file. Unknown names fall back to English, but
 * from_locale returns nothing for them, which leaves the fallback to first_start_language. The
 * section functions all go through sections(), which opens and parses the file again on each call,
 * so no state is shared between them.
 */
#include "game/ui/language_names.hpp"

#include <array>
#include <cctype>
#include <fstream>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace game::language {

namespace {

/// Each language the service applies and the platform's name for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> system_names{{
    {english, "English"},
    {simplified, "ChineseSimplified"},
    {traditional, "ChineseTraditional"},
}};

/// Every section of Data/language; an empty object when it does not read.
nlohmann::json sections(const eng::Engine& engine) {
    const auto file = engine.options().data_root / "localization" / "language.json";
    std::ifstream in(file);
    // With exceptions turned off, an absent or malformed file gives a discarded value instead of a
    // throw. That is not an object, so it ends in the log line and the empty object below.
    nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    if (all.is_object()) return all;
    eng::log_error("Data/language does not read as a JSON object ({})", file.string());
    return nlohmann::json::object();
}

std::string section_name(int32_t lang_num) {
    return "language_" + std::to_string(lang_num);
}

}  // namespace

std::string_view from_system_name(std::string_view name) {
    for (const auto& [language, system] : system_names)
        if (name == language || name == system) return language;
    return english;
}

std::string_view system_name_of(std::string_view name) {
    for (const auto& [language, system] : system_names)
        if (name == language) return system;
    // An unknown name gets the first entry's platform name, so English has to stay first in the
    // table.
    return system_names.front().second;
}

std::optional<std::string_view> from_locale(std::string_view tag) {
    std::string lower(tag);
    // Both separators become '_', so "zh-Hant-HK" turns into "zh_hant_hk" and the patterns below
    // need only one form.
    for (char& c : lower) c = c == '-' ? '_' : static_cast<char>(std::tolower(c));
    const std::string_view code(lower);
    const auto language = code.substr(0, code.find('_'));
    if (language == "en") return english;
    if (language != "zh") return std::nullopt;
    // An explicit Simplified script wins over the region: "zh_Hans_HK" contains "_hk" but also
    // "_hans", so it gives Simplified, while "zh_TW" gives Traditional. A bare "zh" matches no
    // part and gives Simplified.
    for (const std::string_view part : {"_hant", "_tw", "_hk", "_mo"})
        if (code.find(part) != std::string_view::npos &&
            code.find("_hans") == std::string_view::npos)
            return traditional;
    return simplified;
}

std::string_view first_start_language(const std::vector<std::string>& preferred) {
    if (preferred.empty()) return english;
    // Only the first entry counts: {"fr_FR", "zh_TW"} gives English, although the second is a
    // language the game has.
    return from_locale(preferred.front()).value_or(english);
}

nlohmann::json section(const eng::Engine& engine, int32_t lang_num) {
    const nlohmann::json all = sections(engine);
    const auto it = all.find(section_name(lang_num));
    if (it == all.end() || !it->is_object()) return nlohmann::json::object();
    return *it;
}

std::string name_of_button(const eng::Engine& engine, int32_t lang_num) {
    const nlohmann::json chosen = section(engine, lang_num);
    const auto name = chosen.find("language_name");
    if (name == chosen.end() || !name->is_string() || name->get<std::string>().empty())
        return std::string(english);
    return name->get<std::string>();
}

std::optional<int32_t> button_of(const eng::Engine& engine, std::string_view name) {
    const nlohmann::json all = sections(engine);
    // Buttons are counted from 0 up to the first missing section, so the numbers must have no gap:
    // with sections 0, 1 and 3, the last is not reached.
    for (int32_t button = 0; all.contains(section_name(button)); ++button)
        if (all[section_name(button)].value("language_name", "") == name) return button;
    return std::nullopt;
}

}  // namespace game::language
