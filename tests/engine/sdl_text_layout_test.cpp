// Line breaking with a fixed-width measure: 10 pixels a Latin character, 20 a CJK one.
#include <gtest/gtest.h>

#include "engine/sdl/text_layout.hpp"
#include "engine/sdl/utf8.hpp"

namespace eng {
namespace {

// Checks line breaking and the UTF-8 helpers without loading a font. This function stands in for a
// real measure: it ignores the face and gives 20 pixels to code points from 0x2E80 up and 10 to
// the rest, so "Hi 你好" is 70 wide. lines_of() decodes a string, runs break_lines() with this
// measure and joins each line's runs, so the table can list plain strings.
float fixed_width(int, std::string_view text) {
    float w = 0;
    for (char32_t c : utf8_decode(text)) w += c >= 0x2E80 ? 20 : 10;
    return w;
}

// Gives each character the same face and colour, so only the text and the width decide the result.
// A width of nullopt sets no limit, which leaves newlines as the only breaks.
std::vector<std::string> lines_of(const std::string& text, std::optional<float> width) {
    std::vector<StyledChar> chars;
    for (char32_t c : utf8_decode(text)) chars.push_back({c, 0, {1, 1, 1, 1}});
    std::vector<std::string> out;
    for (const LayoutLine& line : break_lines(chars, fixed_width, width)) {
        std::string s;
        for (const LayoutRun& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

struct BreakCase {
    const char* name;
    const char* text;
    std::optional<float> width;
    std::vector<std::string> lines;
};

// GoogleTest finds this by the argument's type and prints the case name when a case fails.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

// The widths are chosen to sit on the limit. In "你好，世界" at 40 the first two characters fit
// exactly, but the comma may not start a line, so it takes 好 down with it.
const BreakCase break_cases[] = {
    {"fits", "hello world", 200, {"hello world"}},
    {"breaks at the space", "hello world", 60, {"hello", "world"}},
    {"exact fit", "hello world", 110, {"hello world"}},
    {"no wrapping", "hello world", std::nullopt, {"hello world"}},
    {"newline", "a\nb", std::nullopt, {"a", "b"}},
    {"empty line kept", "a\n\nb", 100, {"a", "", "b"}},
    {"leading spaces of a paragraph kept", "  ab", 100, {"  ab"}},
    {"spaces at a wrap dropped", "ab    cd", 30, {"ab", "cd"}},
    {"long word cut", "abcdefgh", 30, {"abc", "def", "gh"}},
    {"CJK breaks anywhere", "你好世界", 40, {"你好", "世界"}},
    {"closing punctuation stays on its line", "你好，世界", 40, {"你", "好，", "世界"}},
    {"opening punctuation stays with what follows", "你「好」", 60, {"你", "「好」"}},
    {"Latin then CJK", "Hi 你好", 40, {"Hi", "你好"}},
    {"a Latin word after CJK moves whole", "第3天abc", 60, {"第3天", "abc"}},
    {"Latin punctuation after CJK stays", "你好!", 40, {"你", "好!"}},
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksWhereExpected) {
    EXPECT_EQ(lines_of(GetParam().text, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineBreaking, ::testing::ValuesIn(break_cases));

TEST(LineRuns, RunsSplitWhereFaceOrColourChanges) {
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    const std::vector<StyledChar> chars = {
        {U'a', 0, red}, {U'b', 0, red}, {U'c', 0, white}, {U'你', 1, white}, {U'好', 1, white}};
    // Five characters give three runs: the colour changes after b, and after c only the face does.
    const auto lines = break_lines(chars, fixed_width, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_EQ(lines[0].runs[0].text, "ab");
    EXPECT_EQ(lines[0].runs[1].text, "c");
    EXPECT_EQ(lines[0].runs[2].text, "你好");
    EXPECT_EQ(lines[0].runs[2].face, 1);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // A sequence cut short gives one replacement for each of its bytes, not one for the whole.
    EXPECT_EQ(utf8_decode("a\xE4\xBD"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(utf8_decode("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong '/'
    std::string round;
    // Encoding what was decoded must restore the string, including the four-byte emoji.
    for (char32_t c : utf8_decode("僵尸 ok 😀")) utf8_append(round, c);
    EXPECT_EQ(round, "僵尸 ok 😀");
}

}  // namespace
}  // namespace eng
