#include "engine/platform/locales.hpp"

#include <string_view>

namespace eng {

namespace {

/// "de_DE.UTF-8@euro" → "de_DE"; empty for no preference.
std::string tag_of(std::string_view value) {
    value = value.substr(0, value.find_first_of(".@"));
    if (value == "C" || value == "POSIX") return {};
    return std::string(value);
}

void add_list(std::string_view list, std::vector<std::string>& out) {
    while (!list.empty()) {
        const size_t colon = list.find(':');
        if (std::string tag = tag_of(list.substr(0, colon)); !tag.empty()) out.push_back(tag);
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
}

}  // namespace

std::vector<std::string> environment_locales(const EnvReader& env) {
    std::vector<std::string> out;
    // The C library reads LANGUAGE only when a locale other than "C" is set at all.
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = env(name); value && *value) {
            locale = value;
            break;
        }
    if (tag_of(locale).empty()) return out;
    if (const char* list = env("LANGUAGE")) add_list(list, out);
    add_list(locale, out);
    return out;
}

}  // namespace eng
