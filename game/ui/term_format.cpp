/*
 * Builds display text from patterns and numbers, copying whatever it cannot interpret.
 */
#include "game/ui/term_format.hpp"

#include <charconv>
#include <vector>

namespace game {

std::string fill_placeholders(std::string_view pattern,
                              std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t close = pattern.find('}', i);
        size_t index = 0;
        if (pattern[i] == '{' && close != std::string_view::npos && close > i + 1) {
            const char* first = pattern.data() + i + 1;
            const char* last = pattern.data() + close;
            const auto [end, error] = std::from_chars(first, last, index);
            // The whole text between the braces must be a number with an argument. Otherwise only
            // the brace is copied and the scan resumes one character later, so "{{0}" gives "{"
            // and then the argument.
            if (error == std::errc() && end == last && index < values.size()) {
                out += values[index];
                i = close + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
    return out;
}

std::string zero_padded(int64_t value, int digits) {
    // Negating as unsigned also works for the smallest int64_t, which has no positive counterpart.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
    std::string number = std::to_string(magnitude);
    // Longer numbers are never cut.
    if (number.size() < static_cast<size_t>(digits)) number.insert(0, digits - number.size(), '0');
    return value < 0 ? "-" + number : number;
}

}  // namespace game
