/*
 * Converts numbers and comma-separated lists to text and back for the save entries. The parsers
 * share one strict template that reports bad input as an empty optional, and the list writers
 * share join(), which formats each element with format_value().
 */
#include "game/core/save_text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace game {

namespace {

template <class T>
std::optional<T> parse_whole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end test rejects "12a"; a
    // number too large for T comes back as an error.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::string join(std::span<const T> values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        // An int32_t converts equally well to int64_t and float, so without the cast the overload
        // call would be ambiguous.
        if constexpr (std::is_integral_v<T>)
            text += format_value(static_cast<int64_t>(values[i]));
        else
            text += format_value(values[i]);
    }
    return text;
}

}  // namespace

std::optional<int32_t> parse_int32(std::string_view text) {
    return parse_whole<int32_t>(text);
}

std::optional<int64_t> parse_int64(std::string_view text) {
    return parse_whole<int64_t>(text);
}

std::optional<float> parse_float(std::string_view text) {
    const std::optional<float> value = parse_whole<float>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::vector<std::string_view> split_list(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        // After the last comma, npos minus start is larger than what remains, and substr cuts it
        // to the end of the text.
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return pieces;
        start = comma + 1;
    }
}

std::string format_value(int64_t value) {
    return std::to_string(value);
}

std::string format_value(float value) {
    return fmt::format("{:.7g}", value);
}

std::string format_list(std::span<const int32_t> values) {
    return join(values);
}

std::string format_list(std::span<const float> values) {
    return join(values);
}

}  // namespace game
