#pragma once
// The languages by the names the localization service applies, the platform's names for
// them, and the language buttons' sections of the text resource Data/language
// (data/localization/language.json).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
}

namespace game::language {

inline constexpr std::string_view english = "English";
inline constexpr std::string_view simplified = "Chinese (Simplified)";
inline constexpr std::string_view traditional = "Chinese (Traditional)";

/// The language to apply for a platform or service name: "ChineseTraditional" and
/// "Chinese (Traditional)" give Traditional, "ChineseSimplified" and "Chinese (Simplified)"
/// Simplified, anything else English.
std::string_view from_system_name(std::string_view name);
/// The platform's name of a language the service applies ("ChineseTraditional").
std::string_view system_name_of(std::string_view name);

/// The language a system locale tag ("zh_TW", "zh-Hant-HK", "en_GB") asks for: Chinese by
/// its script or, without one, by its region (Taiwan, Hong Kong and Macau write Traditional),
/// English for English; nothing for any other language.
std::optional<std::string_view> from_locale(std::string_view tag);
/// The language of a first start: the system's most preferred locale when the game speaks
/// it, else English.
std::string_view first_start_language(const std::vector<std::string>& preferred);

/// The section "language_{lang_num}" of Data/language; an empty object when it is missing.
nlohmann::json section(const eng::Engine& engine, int32_t lang_num);
/// The "language_name" of button `lang_num`'s section, English when there is none.
std::string name_of_button(const eng::Engine& engine, int32_t lang_num);
/// The first button whose section names `name`, or nothing.
std::optional<int32_t> button_of(const eng::Engine& engine, std::string_view name);

}  // namespace game::language
