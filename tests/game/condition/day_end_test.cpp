// The three ways a day ends for the hero, through their screens' buttons: waking after a
// collapse, sleeping where the day ended, sleeping at home; and the stores' losses.

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "tests/game/condition/condition_support.hpp"

namespace game::test {
namespace {

// Brings the hero to the end of a day, taps the button of the screen that opens, and compares
// health, place, day number and what remains in the cart and pocket. Each test starts with ten
// filled cart slots, every third one from 0 to 27, and two pocket items, so a loss can be traced
// to its slot. The screens stop the clock, and the buttons start it again with the new day.
class DayEnd : public ConditionTest {
protected:
    void SetUp() override {
        ConditionTest::SetUp();
        empty_all();
        // Slot and source differ from the second entry on, so slot 3 holds source 1 and a mix-up
        // of the two would be noticed.
        for (size_t i = 0; i < 10; ++i) put(i * 3, static_cast<int32_t>(i), 4);
        put_pocket(0, 1);
        put_pocket(4, 29);
        // The slots were written directly, so both checks must run for what depends on them, such
        // as the load and auto-attack, to follow.
        world().check_inven();
        world().check_pocket();
    }
    /// Puts him in a field area and lets the day run out there.
    void end_the_day_in_field(int area) {
        stand_at_x(area_x(area));
        world().playerGPS = area;
        eng::Object& marker = *world().time_dot[0];
        marker.set_position(world().time_dot[2]->position() + eng::Vec3{0.01f, 0, 0});
        // The marker already stands past its end point, so the first clock second in this span
        // ends the day.
        seconds(1.1);
    }
};

TEST_F(DayEnd, ACollapseInTheFieldWakesAtSpotTwoWithAnEmptyCart) {
    stand_at_x(area_x(7));
    world().playerGPS = 7;
    world().player_HP = 0.3f;
    world().check_PlayerhelthData();
    ASSERT_EQ(shown(), std::set<int>{2});
    // Day and collapse count are read before the button is tapped, because the button, not the
    // collapse, moves them on.
    const int32_t day = world().day;
    const int32_t collapses = run.quests().quest_arr[20].achievement_ing;

    tap("/ScreenUI/SubUI/collapse/frame/get_up");
    EXPECT_EQ(run.quests().quest_arr[20].achievement_ing, collapses + 1);
    EXPECT_EQ(shown(), std::set<int>{});
    EXPECT_EQ(world().playerGPS, 20);
    EXPECT_FLOAT_EQ(body().position().x, hero().spot_object[2]->position().x);
    EXPECT_FLOAT_EQ(world().player_HP, 50);
    EXPECT_EQ(occupied(), 0);
    EXPECT_EQ(slots().inven_arr[3].item, 1) << "an emptied slot keeps its source";
    EXPECT_EQ(slots().pocket_arr[4].stats, 1) << "the pocket stays";
    EXPECT_EQ(world().day, day + 1);
    EXPECT_TRUE(world().time_onoff);
    EXPECT_EQ(world().chr_attackstop, 0);
    // The map marks have their own numbering: area 20 lights mark 13, and the mark of area 7 goes
    // out.
    EXPECT_TRUE(is_shown(world().minimee[13]));
    EXPECT_FALSE(is_shown(world().minimee[7]));
    // Saved: a restart finds the cart empty.
    run.restart();
    EXPECT_EQ(occupied(), 0);
    EXPECT_EQ(run.slots().pocket_arr[4].stats, 1);
}

TEST_F(DayEnd, TheDayOverInTheFieldWaitsForSleepingOutside) {
    end_the_day_in_field(5);
    ASSERT_EQ(shown(), std::set<int>{3});
    EXPECT_FALSE(world().time_onoff);
    const float x = body().position().x;
    const int32_t day = world().day;
    // Three seconds with the screen open would move the day on if the clock still ran.
    seconds(3);
    EXPECT_EQ(world().day, day) << "the clock stands still";

    // Slots 0, 3, …, 27 draw in order: the even draws lose theirs.
    run.engine().random().queue({0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    const int32_t nights_out = run.quests().quest_arr[18].achievement_ing;
    tap("/ScreenUI/SubUI/day_over/frame/sleep_here");
    EXPECT_EQ(run.quests().quest_arr[18].achievement_ing, nights_out + 1);
    EXPECT_EQ(shown(), std::set<int>{});
    EXPECT_EQ(occupied(), 5);
    // Slot i * 3 got draw i % 2, and a slot survives on a 1, so 3, 9, 15, 21 and 27 stay filled.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(slots().inven_arr[i * 3].stats, i % 2) << "slot " << i * 3;
    EXPECT_FLOAT_EQ(world().player_HP, 50);
    EXPECT_FLOAT_EQ(body().position().x, x) << "he stays where he slept";
    EXPECT_EQ(world().playerGPS, 5);
    EXPECT_EQ(world().day, day + 1);
    EXPECT_TRUE(world().time_onoff);
    EXPECT_EQ(world().chr_attackstop, 0);
    seconds(2);
    EXPECT_LT(world().player_HP, 50) << "and the new day runs";
}

TEST_F(DayEnd, SleepingOutsideLosesAboutHalfOnAverage) {
    int lost = 0;
    const int nights = 40;
    for (int n = 0; n < nights; ++n) {
        // The slots are refilled every night; otherwise earlier losses would lower the later
        // counts.
        empty_all();
        for (size_t i = 0; i < 10; ++i) put(i, 1, 1);
        world().player_sleepopen();
        lost += 10 - occupied();
    }
    // Ten slots at even odds lose five on average. Over 40 nights that average has a spread of
    // about 0.25, so a tolerance of 1 leaves chance very little room to fail the test.
    EXPECT_NEAR(static_cast<double>(lost) / nights, 5.0, 1.0);
}

TEST_F(DayEnd, SleepingAtHomeHealsFullyAndLosesNothing) {
    // These two values make his maximum health 130, the figure sleep must restore.
    stats().hplevelplus = 5;
    stats().player_arr[0].player_skilllevel = 2;
    world().player_HP = 12;
    const int32_t day = world().day;
    // The bed's button sits in a part of the talk screen, so both must be opened before the tap.
    world().ui_enter(12);
    world().ui_sub_enter(0);
    tap("/ScreenUI/SubUI/talk/frame/sub_00_bed/sleep");
    EXPECT_EQ(shown(), std::set<int>{});
    EXPECT_FLOAT_EQ(world().player_HP, 130);
    EXPECT_EQ(occupied(), 10);
    EXPECT_EQ(world().day, day + 1);
    EXPECT_EQ(sounds("menu"), std::vector<int>{13}) << "the sleep effect's sound";
}

TEST_F(DayEnd, DroppingEmptiesOneSlotOfEitherStore) {
    world().drop_inven(3);
    EXPECT_EQ(slots().inven_arr[3].stats, 0);
    EXPECT_EQ(slots().inven_arr[3].item_num, 0);
    EXPECT_EQ(occupied(), 9);
    EXPECT_TRUE(hero().canAutoPlay);
    world().drop_inven(34);  // pocket slot 4, the auto-attack item
    EXPECT_EQ(slots().pocket_arr[4].stats, 0);
    EXPECT_EQ(slots().pocket_arr[4].item, 29) << "the emptied slot keeps its item";
    EXPECT_FALSE(hero().canAutoPlay) << "auto-attack is off at once";
    // Taken after the two real drops, so the calls below must leave it unchanged.
    const float load = world().player_weight;
    world().drop_inven(5);  // an empty slot: only the refreshes run
    world().drop_inven(60);
    world().drop_inven(-1);
    EXPECT_EQ(occupied(), 9);
    EXPECT_FLOAT_EQ(world().player_weight, load);
    // All five calls sound, including those for the empty slot and for the numbers 60 and -1,
    // which match no slot.
    EXPECT_EQ(sounds("menu"), (std::vector<int>{2, 2, 2, 2, 2}));
}

}  // namespace
}  // namespace game::test
