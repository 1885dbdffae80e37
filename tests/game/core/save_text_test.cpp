/*
 * Checks the conversion between values and the text they are saved as, in both directions. The
 * parsers take a text completely or return nothing, so a refusal can't be mistaken for a stored 0.
 * Lists are built from the same single-value parsers, passed in as a function, and one bad piece
 * fails the whole list.
 */
#include "game/core/save_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

TEST(SaveText, IntegersParseOnlyPlainDecimalDigits) {
    struct Case {
        const char* text;
        std::optional<int64_t> as_long;
        std::optional<int32_t> as_int;
    };
    // The two widths part between 2147483647 and 2147483648: the larger number is refused as a
    // 32-bit value, not wrapped to a negative one.
    const Case cases[] = {
        {"0", 0, 0},
        {"-42", -42, -42},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648, std::nullopt},  // savings beyond 32 bits
        {"9223372036854775807", std::numeric_limits<int64_t>::max(), std::nullopt},
        {"", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"5x", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_int64(c.text), c.as_long) << '"' << c.text << '"';
        EXPECT_EQ(parse_int32(c.text), c.as_int) << '"' << c.text << '"';
    }
}

TEST(SaveText, FloatsAcceptExponentsButNothingNonFinite) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Either case of the exponent letter is read. "1,5" is refused because a comma separates list
    // values and is no decimal point, and "1e999" because it is too large for a float.
    const Case cases[] = {
        {"120", 120.0f},       {"0.045", 0.045f},       {"-3.5", -3.5f},
        {"1E+07", 1e7f},       {"1e+07", 1e7f},         {"2.5e-3", 2.5e-3f},
        {"", std::nullopt},    {"1,5", std::nullopt},   {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_float(c.text), c.value) << '"' << c.text << '"';
}

TEST(SaveText, FloatsAreWrittenWithSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // 1234567.8 has more than seven digits and is rounded to 1234568. Its fraction is lost, so the
    // second loop compares the texts and not the floats.
    const Case cases[] = {
        {120.0f, "120"},     {0.5f, "0.5"},           {0.045f, "0.045"}, {-1.25f, "-1.25"},
        {99.985f, "99.985"}, {1234567.8f, "1234568"}, {1e10f, "1e+10"},  {0.0f, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_value(c.value), c.text) << c.value;
    // What is written reads back as the value written (to its seven digits).
    for (const Case& c : cases)
        EXPECT_EQ(format_value(*parse_float(format_value(c.value))), c.text);
}

TEST(SaveText, ListsSplitAtEveryCommaAndFailAsAWhole) {
    // Empty text gives one empty piece, not zero pieces, and a trailing comma adds another. That
    // is why "1,2," fails below.
    EXPECT_EQ(split_list(""), std::vector<std::string_view>{""});
    EXPECT_EQ(split_list("1,"), (std::vector<std::string_view>{"1", ""}));
    EXPECT_EQ(split_list("1,2,3").size(), 3u);

    EXPECT_EQ(parse_list("1,-2,3", &parse_int32), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(parse_list("1,,3", &parse_int32), std::nullopt);
    EXPECT_EQ(parse_list("1,2,", &parse_int32), std::nullopt);
    EXPECT_EQ(parse_list("1, 2", &parse_int32), std::nullopt);
    EXPECT_EQ(parse_list("0.5,1e+07", &parse_float), (std::vector<float>{0.5f, 1e7f}));
}

TEST(SaveText, ListsAreJoinedWithoutSpacesOrTrailingComma) {
    const std::vector<int32_t> ints{1, 0, -7};
    const std::vector<float> floats{0.5f, 120.0f, 0.0f};
    EXPECT_EQ(format_list(ints), "1,0,-7");
    EXPECT_EQ(format_list(floats), "0.5,120,0");
    // An empty list becomes empty text, which split_list would turn into one empty piece.
    EXPECT_EQ(format_list(std::vector<int32_t>{}), "");
}

}  // namespace
}  // namespace game
