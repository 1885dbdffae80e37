#pragma once
// The text forms of stored values: decimal integers, floats in general notation with up to
// 7 significant digits ("." as the separator, exponents accepted when read), and lists of
// them joined by "," with no spaces. Parsing is strict: a piece with anything else in it
// does not parse.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::optional<int32_t> parse_int32(std::string_view text);
std::optional<int64_t> parse_int64(std::string_view text);
/// Finite values only.
std::optional<float> parse_float(std::string_view text);

/// The text split at every ",": "" is one empty piece, "1," two pieces.
std::vector<std::string_view> split_list(std::string_view text);

/// Every piece parsed by `parse`, or nothing when one does not parse.
template <class T>
std::optional<std::vector<T>> parse_list(std::string_view text,
                                         std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> values;
    for (std::string_view piece : split_list(text)) {
        const std::optional<T> value = parse(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::string format_value(int64_t value);
std::string format_value(float value);
std::string format_list(std::span<const int32_t> values);
std::string format_list(std::span<const float> values);

}  // namespace game
