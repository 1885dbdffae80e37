// The zombie's fixed numbers: each vaccine kind's change, the count-down's digit places,
// the groups' gauges and the diary's share.

#include <gtest/gtest.h>

#include "game/zombie/zombie_rules.hpp"

namespace game::zombie_rules {
namespace {

TEST(ZombieRules, EachVaccineKindChangesForItsTimeAndPrice) {
    struct Case {
        int32_t kind, seconds, diamonds;
    };
    // The columns are kind, seconds and diamonds. Neither number grows steadily with the kind: 5
    // is over in 30 seconds for 20 diamonds, below kinds 3 and 4.
    const Case cases[] = {{0, 5, 1},    {1, 60, 5},   {2, 200, 20},
                          {3, 300, 60}, {4, 600, 80}, {5, 30, 20}};
    for (const Case& c : cases) {
        const auto change = change_of(c.kind);
        ASSERT_TRUE(change) << "kind " << c.kind;
        EXPECT_EQ(change->seconds, c.seconds) << "kind " << c.kind;
        EXPECT_EQ(change->diamonds, c.diamonds) << "kind " << c.kind;
        EXPECT_TRUE(vaccine_color(c.kind)) << "kind " << c.kind;
    }
    // -1 and 6 lie just outside the valid kinds 0 to 5, so a bound that is off by one shows here.
    for (int32_t outside : {-1, 6, 100}) {
        EXPECT_FALSE(change_of(outside)) << outside;
        EXPECT_FALSE(vaccine_color(outside)) << outside;
    }
    EXPECT_EQ(*vaccine_color(5), (eng::Color{1, 0, 1, 1}));
    EXPECT_EQ(*vaccine_color(0), (eng::Color{0.41f, 0.83f, 0, 1}));
}

TEST(ZombieRules, TheCountdownShowsMinutesThenSecondsInFourPlaces) {
    struct Case {
        int32_t seconds;
        std::array<int32_t, 4> digits;
    };
    // 125 seconds are 2 minutes and 5 seconds, giving 0 2 0 5. A time below zero shows as zero.
    const Case cases[] = {
        {125, {0, 2, 0, 5}}, {0, {0, 0, 0, 0}},    {59, {0, 0, 5, 9}}, {60, {0, 1, 0, 0}},
        {600, {1, 0, 0, 0}}, {3599, {5, 9, 5, 9}}, {-1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countdown_digits(c.seconds), c.digits) << c.seconds << " s";
}

TEST(ZombieRules, GroupsDrawFromTheirFormsAndTheFinalGroupFromOne) {
    // The table has six entries and the loop runs to groups, so a group added there needs an entry
    // here.
    const int32_t expected[] = {14, 14, 14, 16, 8, 1};
    for (int32_t g = 0; g < groups; ++g) EXPECT_EQ(forms_drawn(g), expected[g]) << "group " << g;
    // A group outside the range falls back to one form.
    EXPECT_EQ(forms_drawn(-1), 1);
}

TEST(ZombieRules, GaugesFillByTheGroupsSize) {
    struct Case {
        int32_t group, met;
        float fill;
    };
    // Group 0 with 7 of 14 gives 0.5, while group 5 has no gauge and stays at 0 even with its form
    // met.
    const Case cases[] = {{0, 7, 0.5f},   {2, 14, 1}, {3, 4, 0.25f}, {3, 16, 1},
                          {4, 1, 0.125f}, {4, 8, 1},  {1, 0, 0},     {5, 1, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(gauge_fill(c.group, c.met), c.fill) << "group " << c.group;
}

TEST(ZombieRules, TheShareHasAtLeastTwoDigitsAndNoDecimals) {
    struct Case {
        int32_t met, forms;
        const char* text;
    };
    // 6 of 66 is 9.09 percent and gets a leading zero; 65 of 66 is 98.48, so 100 is not reached
    // early.
    const Case cases[] = {{0, 66, "00"},  {1, 66, "02"},  {6, 66, "09"},
                          {33, 66, "50"}, {65, 66, "98"}, {66, 66, "100"}};
    for (const Case& c : cases) EXPECT_EQ(percent_text(c.met, c.forms), c.text) << c.met;
}

}  // namespace
}  // namespace game::zombie_rules
