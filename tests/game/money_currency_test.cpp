// Grouped digits for every amount shown: both widths, the group boundaries, inner groups
// that need their leading zeros, and the extremes whose magnitude does not fit the type.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/currency.hpp"

namespace game {
namespace {

struct Case {
    int64_t value;
    const char* text;
};

TEST(Currency, GroupsEveryThreeDigitsIn64Bits) {
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1001, "1,001"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {1002003, "1,002,003"},
        {-5000, "-5,000"},
        {-999, "-999"},
        {999999999, "999,999,999"},
        {1000000000, "1,000,000,000"},
        {999999999999, "999,999,999,999"},
        {1000000000000, "1,000,000,000,000"},
        // Past the top group the first one simply grows.
        {std::numeric_limits<int64_t>::max(), "9223372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9223372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(Currency::currency(c.value), c.text) << c.value;
}

TEST(Currency, The32BitFormCoversItsWholeRange) {
    const Case cases[] = {
        {0, "0"},
        {100000, "100,000"},
        {-1, "-1"},
        {std::numeric_limits<int32_t>::max(), "2,147,483,647"},
        {std::numeric_limits<int32_t>::min(), "-2,147,483,648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::currency(static_cast<int32_t>(c.value)), c.text) << c.value;
}

}  // namespace
}  // namespace game
