// The weight check: the load of both stores against the cart in use, the overload alarm
// and text, the slowdown the hero feels and the junk heap on his cart.

#include <gtest/gtest.h>

#include "tests/game/condition/condition_support.hpp"

namespace game::test {
namespace {

constexpr int32_t unit_source = 0;  // weighs 1 in these tests

// Each test begins with the stores emptied, cart 0 in use with a capacity of 30, and a source of
// weight 1, so a count of pieces is also the load. The base SetUp has to come first, because the
// lines after it change the tables of the run it prepares.
class WeightCheck : public ConditionTest {
protected:
    void SetUp() override {
        ConditionTest::SetUp();
        empty_all();
        run.tables().source_arr[unit_source].weight = 1;
        world().use_cart = 0;
        run.tables().cart_arr[0].weight = 30;
    }
};

TEST_F(WeightCheck, TheLoadAgainstTheCartDecidesSlowdownAlarmAndText) {
    struct Case {
        int32_t pieces;
        bool overloaded;
        const char* text;
    };
    const Case cases[] = {
        {0, false, "0.0/30"},
        {29, false, "29.0/30"},
        {30, false, "30.0/30"},  // exactly the capacity still walks freely
        {31, true, "<color=red>31.0</color>/30"},
        {500, true, "<color=red>500.0</color>/30"},
    };
    // Every round writes the same slot, so the count replaces the previous one and the loads do
    // not add up. The factor is flat: 31 and 500 pieces both give 0.6, however far the load
    // exceeds the cart.
    for (const Case& c : cases) {
        put(4, unit_source, c.pieces);
        world().check_weight();
        EXPECT_FLOAT_EQ(world().player_weight, static_cast<float>(c.pieces));
        EXPECT_EQ(is_shown(world().player_status_alarm[3]), c.overloaded) << c.pieces;
        EXPECT_FLOAT_EQ(stats().speed_down, c.overloaded ? 0.6f : 1.0f) << c.pieces;
        EXPECT_EQ(text(world().text_plyer_status[3]), c.text);
    }
}

TEST_F(WeightCheck, TheHeapStagesOnTheCart) {
    struct Case {
        float load, stage;
    };
    // The loads stand in pairs on both sides of each threshold. A threshold belongs to the higher
    // stage: 29.9 still gives 15, while 30 gives 25.
    const Case cases[] = {{0, 0},      {4.9f, 0}, {5, 15},     {29.9f, 15}, {30, 25},
                          {69.9f, 25}, {70, 35},  {89.9f, 35}, {90, 45},    {1000, 45}};
    for (const Case& c : cases) {
        // One piece carries the whole load through its weight, since a count of pieces could not
        // express 4.9.
        run.tables().source_arr[unit_source].weight = c.load;
        put(0, unit_source, 1);
        world().check_weight();
        EXPECT_FLOAT_EQ(world().trash_stauts, c.stage) << "load " << c.load;
    }
    // The hero's heap animator takes the stage every frame.
    run.frames(1);
    // The last round left a load of 1000, so 45 is the stage the animator must hold.
    EXPECT_FLOAT_EQ(hero().anim_trash->GetFloat("trash_stauts"), 45);
}

TEST_F(WeightCheck, PocketItemsWeighOnceEachAndEmptySlotsNothing) {
    auto& items = run.tables().item_arr;
    put(0, unit_source, 3);
    put(1, unit_source, 100);
    slots().inven_arr[1].stats = 0;  // emptied: its count no longer weighs
    put_pocket(0, 2);
    put_pocket(29, 2);  // beyond the usable sheets, but carried
    put_pocket(7, 5);
    slots().pocket_arr[7].stats = 0;
    world().check_weight();
    // Three pieces of weight 1 and two of item 2 remain. The 100 pieces in slot 1 and item 5 in
    // pocket 7 are left out because their stats are 0.
    EXPECT_FLOAT_EQ(world().player_weight, 3 + 2 * items[2].weight);
}

// A load of 45 lies between the two capacities, so the same goods are light on cart 2 (60) and too
// heavy on cart 0 (30). Only check_cart is called here, so it has to bring the slowdown and the
// text up to date as well.
TEST_F(WeightCheck, TheCartInUseSetsTheCapacity) {
    put(0, unit_source, 45);
    run.tables().cart_arr[2].weight = 60;
    run.tables().cart_arr[2].get = 1;
    world().use_cart = 2;
    world().check_cart();
    EXPECT_FLOAT_EQ(stats().speed_down, 1);
    EXPECT_EQ(text(world().text_plyer_status[3]), "45.0/60");
    for (size_t i = 0; i < hero().cart_object.size(); ++i)
        EXPECT_EQ(hero().cart_object[i]->active_self(), i == 2) << "cart picture " << i;
    EXPECT_EQ(hero().anim_cart.get(), hero().cart_object[2]->GetComponent<eng::Animator>());
    world().use_cart = 0;
    world().check_cart();
    EXPECT_FLOAT_EQ(stats().speed_down, 0.6f);
}

TEST_F(WeightCheck, AnOverloadedHeroWalksSlower) {
    // Sets the load, lets check_weight fix the slowdown before the first step, then returns the
    // distance covered in half a second. The start is read after stand_clear, so a shift made by
    // it does not count as walking.
    const auto walked = [&](int32_t pieces) {
        put(0, unit_source, pieces);
        world().check_weight();
        stand_clear();
        const float from = body().position().x;
        hold(1);
        seconds(0.5);
        hold(0);
        return body().position().x - from;
    };
    const float free = walked(10);
    const float loaded = walked(31);
    // The unloaded walk must move forward, or the ratio below would mean nothing.
    EXPECT_GT(free, 0);
    EXPECT_NEAR(loaded / free, 0.6f, 0.05f);
}

}  // namespace
}  // namespace game::test
