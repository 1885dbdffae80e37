#pragma once
// The term each kind of the notice line shows (the kinds are named in game/core/ids.hpp);
// the terms are keys of data/localization.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/ids.hpp"

namespace game::notice {

/// The term a kind shows: none for the kinds without one (7, 9, 11, 19, 21, 38, any number
/// outside 0 to 40) and for the new-day line, which is built from "main_text_date_format".
/// Kind 15's term is the word that precedes the waiting time.
std::optional<std::string_view> term(int32_t kind);

}  // namespace game::notice
