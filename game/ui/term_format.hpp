#pragma once
// Filling in the numbered placeholders of a localized text ("{0} Day {1}").

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// `pattern` with every "{n}" replaced by the n-th argument. A placeholder without an
/// argument, and any other brace, stays as written.
std::string fill_placeholders(std::string_view pattern,
                              std::initializer_list<std::string_view> args);

/// `value` with at least `digits` digits, as the format "00" writes it: 7 → "07", -3 → "-03".
std::string zero_padded(int64_t value, int digits);

}  // namespace game
