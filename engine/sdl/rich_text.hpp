#pragma once
// Colour tags in texts: <color=red>…</color>, <color=#RRGGBB>, <color=#RRGGBBAA>, nested.
// A tag that is malformed or left unmatched (an opening without its closing, a stray
// closing) is shown as literal text, so a typo in a term is visible instead of eating text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

/// A stretch of text in one colour.
struct TextSpan {
    std::string text;
    Color color;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

/// Splits `text` into spans; untagged text takes `base`. Adjacent spans never share a colour.
std::vector<TextSpan> parse_rich_text(std::string_view text, Color base);

/// A tag's colour: a name (red, green, blue, cyan, yellow, white, black, orange, magenta,
/// purple), #RRGGBB or #RRGGBBAA; nothing when it is none of these.
std::optional<Color> parse_tag_color(std::string_view value);

}  // namespace eng
