/*
 * Copies the text of one Text into another through a format, once on enabling and again on each
 * update. refresh waits until both references are set, then hands the source string to bound. That
 * function first tries the string as an integer, expands the padded placeholders through
 * pad_digits, and leaves the plain ones to fill_placeholders.
 */
#include "game/ui/text_bind.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/term_format.hpp"

namespace game {

ENG_DESCRIBE(text_bind, eng::Component) {
    t.field("bind_text", &text_bind::bind_text);
    t.field("format", &text_bind::format);
    t.field("self_text", &text_bind::self_text);
}

namespace {

// The whole string must be one 32-bit number: "-5" passes, while "12a", " 7", "+7" and
// "3000000000" come back empty and are shown as plain text.
std::optional<int32_t> as_integer(const std::string& text) {
    int32_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    return value;
}

/// The integer's "{0:Dn}" placeholders padded to n digits; other placeholders stay.
std::string pad_digits(const std::string& format, int32_t value) {
    static constexpr std::string_view padded = "{0:D";
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const size_t at = format.find(padded, i);
        if (at == std::string::npos) break;
        const size_t close = format.find('}', at);
        int digits = 0;
        const char* first = format.data() + at + padded.size();
        const char* last = format.data() + (close == std::string::npos ? at : close);
        const auto [end, error] = std::from_chars(first, last, digits);
        out.append(format, i, at - i);
        if (close != std::string::npos && error == std::errc() && end == last) {
            out += zero_padded(value, digits);
            i = close + 1;
        } else {
            // Only the opening brace is copied, so the search moves on past it and the rest, as in
            // "{0:Dx}", goes out unchanged with a later append.
            out += format[at];
            i = at + 1;
        }
    }
    out.append(format, i);
    return out;
}

}  // namespace

std::string text_bind::bound(const std::string& format, const std::string& source) {
    if (const std::optional<int32_t> number = as_integer(source)) {
        // The digits are written anew from the parsed value, which is what drops leading zeros for
        // the plain "{0}".
        const std::string digits = std::to_string(*number);
        return fill_placeholders(pad_digits(format, *number), {digits});
    }
    return fill_placeholders(format, {source});
}

void text_bind::Awake() {
    self_text = GetComponent<eng::Text>();
    if (format.empty()) format = "{0}";
}

void text_bind::OnEnable() {
    refresh();
}

void text_bind::Update() {
    refresh();
}

void text_bind::refresh() {
    if (bind_text && self_text) self_text->text = bound(format, bind_text->text);
}

}  // namespace game
