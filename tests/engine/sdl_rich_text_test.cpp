// Colour tags: well-formed tags colour their runs, anything else stays visible as text.
#include <gtest/gtest.h>

#include "engine/sdl/rich_text.hpp"

namespace eng {

// Feeds a table of tagged strings to parse_rich_text and compares the spans it returns, in order,
// with the expected ones; a second test asks parse_tag_color about names alone. A span is a run of
// text with its colour, and text outside a valid tag pair takes the colour passed in. This printer
// stands in eng itself, beside the unnamed namespace, because GoogleTest finds it by
// argument-dependent lookup, which would not see into the unnamed one.
inline void PrintTo(const TextSpan& s, std::ostream* os) {
    *os << '"' << s.text << "\" (" << s.color.r << ", " << s.color.g << ", " << s.color.b << ", "
        << s.color.a << ")";
}

namespace {

// A grey that none of the tags below names, so a run left untagged cannot pass for a coloured one.
constexpr Color base{0.5f, 0.5f, 0.5f, 1};
constexpr Color red{1, 0, 0, 1}, cyan{0, 1, 1, 1}, blue{0, 0, 1, 1};

// The spans are the whole expected result in reading order; an empty list means that no span comes
// back at all.
struct RichCase {
    const char* name;
    const char* text;
    std::vector<TextSpan> spans;
};

void PrintTo(const RichCase& c, std::ostream* os) {
    *os << c.name;
}

// A closing tag pairs with the nearest open one: in "<color=red>a<color=blue>b</color>" it closes
// blue, and the red opening, left without a partner, stays as text in the base colour. Eight hex
// digits carry alpha last, as 80 gives 0x80 / 255.
const RichCase rich_cases[] = {
    {"plain", "Coins 120", {{"Coins 120", base}}},
    {"empty", "", {}},
    {"named", "<color=red>12.5</color>/10", {{"12.5", red}, {"/10", base}}},
    {"cyan", "<color=cyan>50%</color>", {{"50%", cyan}}},
    {"six hex digits", "<color=#FF0000>a</color>", {{"a", red}}},
    {"eight hex digits, lower case",
     "<color=#44ceee80>b</color>",
     {{"b", {0x44 / 255.f, 0xCE / 255.f, 0xEE / 255.f, 0x80 / 255.f}}}},
    {"nested",
     "<color=red>a<color=blue>b</color>c</color>d",
     {{"a", red}, {"b", blue}, {"c", red}, {"d", base}}},
    {"adjacent",
     "<color=#ffd800>9</color><color=cyan>(+3)</color>",
     {{"9", {1, 0xD8 / 255.f, 0, 1}}, {"(+3)", cyan}}},
    {"same colour twice joins", "<color=red>a</color><color=red>b</color>", {{"ab", red}}},
    {"unknown name", "<color=pink>x</color>", {{"<color=pink>x</color>", base}}},
    {"short hex", "<color=#F00>x</color>", {{"<color=#F00>x</color>", base}}},
    {"bad hex digit", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", base}}},
    {"never closed", "<color=red>x", {{"<color=red>x", base}}},
    {"stray closing", "x</color>", {{"x</color>", base}}},
    {"one closing for two openings",
     "<color=red>a<color=blue>b</color>",
     {{"<color=red>a", base}, {"b", blue}}},
    {"unterminated tag", "<color=red", {{"<color=red", base}}},
    {"other tags stay text", "<b>bold</b>", {{"<b>bold</b>", base}}},
    {"upper case tag stays text", "<COLOR=red>x</COLOR>", {{"<COLOR=red>x</COLOR>", base}}},
    {"tag inside a broken tag", "<color=<color=red>x</color>", {{"<color=", base}, {"x", red}}},
    {"Chinese inside", "<color=red>僵尸</color>來了", {{"僵尸", red}, {"來了", base}}},
};

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, SplitsIntoColouredSpans) {
    EXPECT_EQ(parse_rich_text(GetParam().text, base), GetParam().spans);
}

INSTANTIATE_TEST_SUITE_P(Cases, RichTextParsing, ::testing::ValuesIn(rich_cases));

// Asks only that each name is known, not which colour it gives; red, blue and cyan have their
// values checked in the table above.
TEST(RichTextColours, EveryNamedColourIsKnown) {
    for (const char* name : {"red", "green", "blue", "cyan", "yellow", "white", "black", "orange",
                             "magenta", "purple"})
        EXPECT_TRUE(parse_tag_color(name).has_value()) << name;
}

}  // namespace
}  // namespace eng
