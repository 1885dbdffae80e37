/*
 * Turns text with colour tags into spans of one colour each. The text is first cut into literals
 * and tags, then closing tags are paired with opening ones, and last a stack of colours is run
 * over the tokens to colour the literals. Tags left without a partner, or with a colour that
 * cannot be read, come out as plain text. Tokens are views into the caller's text, while the
 * finished spans own copies.
 */
#include "engine/sdl/rich_text.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace eng {

namespace {

constexpr std::string_view open_prefix = "<color=";
constexpr std::string_view close_tag = "</color>";

Color rgba(uint32_t hex) {
    return {static_cast<float>((hex >> 24) & 0xFF) / 255.f,
            static_cast<float>((hex >> 16) & 0xFF) / 255.f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.f, static_cast<float>(hex & 0xFF) / 255.f};
}

// Does not check for overflow: the caller passes 6 or 8 digits, and 8 just fill the 32 bits.
std::optional<uint32_t> parse_hex(std::string_view digits) {
    uint32_t value = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return value;
}

struct Token {
    enum class Kind { Text, Open, Close } kind;
    std::string_view text;  ///< the literal source, shown when the tag stays unmatched
    Color color;
    bool matched = false;
};

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t literal_start = 0, i = 0;
    auto flush_literal = [&](size_t end) {
        if (end > literal_start)
            tokens.push_back(
                {Token::Kind::Text, text.substr(literal_start, end - literal_start), {}});
    };
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(close_tag)) {
            flush_literal(i);
            tokens.push_back({Token::Kind::Close, rest.substr(0, close_tag.size()), {}});
            i += close_tag.size();
            literal_start = i;
            continue;
        }
        if (rest.starts_with(open_prefix)) {
            const size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                const auto value = rest.substr(open_prefix.size(), end - open_prefix.size());
                if (auto color = parse_tag_color(value)) {
                    flush_literal(i);
                    tokens.push_back({Token::Kind::Open, rest.substr(0, end + 1), *color});
                    i += end + 1;
                    literal_start = i;
                    continue;
                }
            }
        }
        // This '<' starts no valid tag. `literal_start` stays put, so the character remains in the
        // literal around it.
        ++i;
    }
    flush_literal(text.size());
    return tokens;
}

// Pairs each closing tag with the nearest opening tag still unpaired. In
// "<color=red>a<color=blue>b</color>" the blue tag is matched and the red one is not, so the red
// tag is shown as written. The stack points into `tokens`, which must not grow meanwhile.
void match_tags(std::vector<Token>& tokens) {
    std::vector<Token*> open;
    for (Token& t : tokens) {
        if (t.kind == Token::Kind::Open) open.push_back(&t);
        if (t.kind == Token::Kind::Close && !open.empty()) {
            open.back()->matched = t.matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::optional<Color> parse_tag_color(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 10> names = {{
        {"red", 0xFF0000FF},
        {"green", 0x008000FF},
        {"blue", 0x0000FFFF},
        {"cyan", 0x00FFFFFF},
        {"yellow", 0xFFFF00FF},
        {"white", 0xFFFFFFFF},
        {"black", 0x000000FF},
        {"orange", 0xFFA500FF},
        {"magenta", 0xFF00FFFF},
        {"purple", 0x800080FF},
    }};
    for (const auto& [name, hex] : names)
        if (value == name) return rgba(hex);
    if (!value.starts_with('#')) return std::nullopt;
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const auto hex = parse_hex(digits);
    if (!hex) return std::nullopt;
    // Six digits get full alpha appended: "#FF8000" becomes 0xFF8000FF. Eight already end in their
    // alpha.
    return rgba(digits.size() == 6 ? (*hex << 8) | 0xFF : *hex);
}

std::vector<TextSpan> parse_rich_text(std::string_view text, Color base) {
    std::vector<Token> tokens = tokenize(text);
    match_tags(tokens);
    std::vector<TextSpan> spans;
    std::vector<Color> colors = {base};
    auto append = [&](std::string_view literal) {
        if (literal.empty()) return;
        // Neighbouring literals of the same colour join one span, so an unmatched tag does not
        // split the text around it.
        if (spans.empty() || spans.back().color != colors.back())
            spans.push_back({std::string(), colors.back()});
        spans.back().text += literal;
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Text || !t.matched) {
            append(t.text);
        } else if (t.kind == Token::Kind::Open) {
            colors.push_back(t.color);
        } else {
            // `base` is never popped: a matched closing tag always follows its own opening tag,
            // which pushed a colour.
            colors.pop_back();
        }
    }
    return spans;
}

}  // namespace eng
