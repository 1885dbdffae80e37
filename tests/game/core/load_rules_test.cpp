// What the loads make of stored values: the accepted length mismatches, the lists that
// are not accepted, and the time away credited to health, the generator, the zombie's
// change, the attack bonus and the advertisement cool-down.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

/// A run whose saves were left `away` seconds before the clock's time.
class LoadRules : public ::testing::Test {
protected:
    /// Stored and made durable, as a stored game has it.
    void left_ago(int64_t away) {
        // The moment of leaving is stored as text, in seconds since 2017. left_ago(50) writes the
        // clock's time less 50, so the next load finds an absence of 50 seconds.
        stored(keys::Last_playtime_GM,
               std::to_string(test::since_2017(test::default_clock) - away).c_str());
    }
    // The save is needed because reopening the run drops entries that were set but not saved.
    void stored(const TextKey& key, const char* text) {
        SaveStore store = run.store();
        store.set_text(key, text);
        store.save();
    }
    test::GameRun run;
};

// Nine values are the one shorter length accepted for carts. The nine keep their places, so carts
// 2 and 8 stay owned, and the tenth reads as 0.
TEST_F(LoadRules, ANineValueCartListGainsATenthCartNotOwned) {
    stored(keys::Cartget, "1,0,1,0,0,0,0,0,1");
    run.start();
    const auto& carts = run.tables().cart_arr;
    EXPECT_EQ(carts[2].get, 1);
    EXPECT_EQ(carts[8].get, 1);
    EXPECT_EQ(carts[9].get, 0);
}

TEST_F(LoadRules, CartListsOfOtherLengthsReadAsTheDefault) {
    // Eight values, eleven values, and ten with one that is no number. Each list is refused as a
    // whole, so none of its ones survive and only cart 0 is owned.
    for (const char* text : {"1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1,1,1,1", "1,1,1,x,1,1,1,1,1,1"}) {
        stored(keys::Cartget, text);
        run.restart();
        const auto& carts = run.tables().cart_arr;
        for (size_t c = 0; c < carts.size(); ++c) EXPECT_EQ(carts[c].get, c == 0 ? 1 : 0) << text;
    }
}

// Six values become eight by adding zeros at the end. The filled list is also written back during
// the start, so the store then holds the full length.
TEST_F(LoadRules, AShortGroupFourListIsFilledWithUnmetFormsAndRewritten) {
    stored(keys::Zombie5_open, "1,1,0,1,0,1");
    run.start();
    const auto& forms = run.tables().zombie_group_arr[4].zombie_group_arr;
    const std::vector<int32_t> expected{1, 1, 0, 1, 0, 1, 0, 0};
    for (size_t f = 0; f < forms.size(); ++f) EXPECT_EQ(forms[f].open, expected[f]);
    EXPECT_EQ(run.store().text(keys::Zombie5_open), "1,1,0,1,0,1,0,0");
}

// Group 3 has 16 forms, so six values are not filled up but dropped, and even the forms marked 1
// read as unmet.
TEST_F(LoadRules, GroupListsOfAnyOtherGroupMustHaveTheGroupsLength) {
    stored(keys::Zombie3_open, "1,1,1,1,1,1");
    run.start();
    for (const auto& form : run.tables().zombie_group_arr[3].zombie_group_arr)
        EXPECT_EQ(form.open, 0);
}

TEST_F(LoadRules, PocketListsApplyAsManyValuesAsAreStored) {
    stored(keys::Poket_stats, "0,1,1");
    stored(keys::Poket_item, "5,9,12");
    // The start is split in two so that slot 7 can be given values before the stored lists are
    // applied in finish_start_up. Three stored values reach slots 0 to 2; slot 7 keeps 1 and 4,
    // which shows that the load does not clear the slots beyond the list.
    run.load_main();
    pocket& beyond = run.slots().pocket_arr[7];  // a slot the lists do not reach
    beyond.stats = 1;
    beyond.item = 4;
    run.finish_start_up();
    const auto& pocket = run.slots().pocket_arr;
    EXPECT_EQ(pocket[0].stats, 0);
    EXPECT_EQ(pocket[1].item, 9);
    EXPECT_EQ(pocket[2].item, 12);
    EXPECT_EQ(pocket[2].stats, 1);
    EXPECT_EQ(pocket[7].stats, 1);
    EXPECT_EQ(pocket[7].item, 4);
}

TEST_F(LoadRules, PocketListsLongerThanThePocketStopAtItsEnd) {
    // Builds 35 values, more than the pocket has slots. The surplus must be ignored without the
    // list being refused.
    std::string ones = "1";
    for (int i = 1; i < 35; ++i) ones += ",1";
    stored(keys::Poket_stats, ones.c_str());
    run.start();
    for (const pocket& slot : run.slots().pocket_arr) EXPECT_EQ(slot.stats, 1);
}

TEST_F(LoadRules, InventoryListsOfAnotherLengthReadAsEmpty) {
    // Builds 29 values, one short of the 30 the inventory needs. Unlike the pocket, it takes
    // nothing from such a list.
    std::string ones = "1";
    for (int i = 1; i < 29; ++i) ones += ",1";
    stored(keys::Inven_stats, ones.c_str());
    run.start();
    for (const inven& slot : run.slots().inven_arr) EXPECT_EQ(slot.stats, 0);
}

// 2147483648 is one more than a 32-bit integer holds, and nine quintillion still fits in 64 bits.
// Saving again must write the same digits, so no step on the way may narrow the value.
TEST_F(LoadRules, SavingsAndCoinsBeyond32BitsLoadUnchanged) {
    stored(keys::Savings, "2147483648");
    stored(keys::PlayerGold, "9000000000000000000");
    run.start();
    EXPECT_EQ(run.world().savings, 2147483648);
    EXPECT_EQ(run.world().gold, 9'000'000'000'000'000'000);
    run.world().Save_systemdata();
    EXPECT_EQ(run.store().text(keys::Savings), "2147483648");
}

// The time left is 100 less the seconds away, with a floor of 3: 96 seconds leave 4, 97 leave 3,
// and 98 would leave 2 but are raised to 3.
TEST_F(LoadRules, ARunningChangeResumesWithTheTimeLeftButNeverUnderThreeSeconds) {
    struct Case {
        int64_t away;
        int32_t left;
    };
    for (const Case c :
         {Case{98, 3}, Case{50, 50}, Case{97, 3}, Case{96, 4}, Case{3600, 3}, Case{0, 100}}) {
        // All values are stored anew each round, so no case depends on what the previous start
        // left in the store.
        stored(keys::Zombie_changing, "1");
        stored(keys::Zombie_changing_time, "100");
        stored(keys::Zombie_changing_group, "4");
        stored(keys::Zombie_stats0, "2");
        left_ago(c.away);
        run.restart();
        const world_stats& w = run.world();
        EXPECT_EQ(w.zombie_change_time, c.left) << c.away << " s away";
        EXPECT_EQ(w.zombie_change_group, 4);
        // While the change runs, state 7 takes the place of the stored 2.
        EXPECT_EQ(w.zombie_stats[0], 7);  // changing
    }
}

// The flag for a running change is not stored here, so the 100 seconds left over are ignored and
// both state values load as they are.
TEST_F(LoadRules, WithoutARunningChangeTheStoredStateStands) {
    stored(keys::Zombie_changing_time, "100");
    stored(keys::Zombie_stats0, "2");
    stored(keys::Zombie_stats1, "13");
    run.start();
    EXPECT_EQ(run.world().zombie_stats, (std::array<int32_t, 2>{2, 13}));
    EXPECT_EQ(run.world().zombie_change_time, 0);
}

TEST_F(LoadRules, HealthRestsAtHomeAndTheGeneratorChargesAnywhere) {
    struct Case {
        int32_t area;
        const char* health;
        int64_t away;
        float health_after;
        float generator_after;
    };
    // Rest adds one point of health per second, at home only, and the generator gains one per
    // second in every area. The floor comes after the rest: 5 + 5 gives 10, which is then raised
    // to 35. The limit lies between 15, which is raised, and 16, which is kept.
    const Case cases[] = {
        {area::home, "50", 30, 80, 530},         // at home: +30 s of rest
        {area::quiet_field, "50", 30, 50, 530},  // in the field: no rest
        {area::town_street, "50", 30, 50, 530},  // sheltered is not home
        {area::quiet_field, "15", 0, 35, 500},   // too weak to go on: back up to 35
        {area::quiet_field, "16", 0, 16, 500},
        {area::home, "5", 5, 35, 505},  // 10 after the rest is still too weak
    };
    for (const Case& c : cases) {
        stored(keys::Player_HP, c.health);
        stored(keys::Generator, "500");
        left_ago(c.away);
        run.open();
        run.load_main();
        // The area must be set before finish_start_up, which credits the time away according to
        // it.
        run.world().playerGPS = c.area;
        run.finish_start_up();
        EXPECT_FLOAT_EQ(run.world().player_HP, c.health_after) << "area " << c.area;
        EXPECT_FLOAT_EQ(run.world().generator, c.generator_after) << "area " << c.area;
    }
}

TEST_F(LoadRules, TheAdvertisementCoolDownLosesTheTimeAway) {
    struct Case {
        const char* on;
        int64_t away;
        int32_t left;
    };
    // 100 less 30 leaves 70, and 150 seconds away stop at 0 instead of going negative. With the
    // flag at 0 the stored 100 is dropped altogether.
    for (const Case c :
         {Case{"1", 30, 70}, Case{"1", 100, 0}, Case{"1", 150, 0}, Case{"0", 30, 0}}) {
        stored(keys::Ad_delay_onoff, c.on);
        stored(keys::Ad_delay, "100");
        left_ago(c.away);
        run.restart();
        EXPECT_EQ(run.world().ADdelay, c.left) << c.on << ", " << c.away << " s away";
    }
}

TEST_F(LoadRules, AnAttackBonusThatRanOutWhileAwayEnds) {
    stored(keys::Atkplus_onoff, "1");
    stored(keys::Atk_plustime, "300");
    left_ago(300);
    run.load_main();
    // A value that differs from the expected 0, so the test passes only if the load really clears
    // the time. Being away for exactly the 300 seconds left already ends the bonus.
    run.hero().atk_plustime = 55;
    run.finish_start_up();
    EXPECT_EQ(run.hero().atk_plus_onoff, 0);
    EXPECT_EQ(run.hero().atk_plustime, 0);
}

TEST_F(LoadRules, TheFinalMonsterStaysAwayOnceTheEndingWasReached) {
    for (const int32_t ending : {0, 1}) {
        singletone::Instance().ending_complete = ending;
        run.open();
        run.load_main();
        // A plain object stands in for the monster. It has to be assigned before finish_start_up,
        // where its presence is decided from ending_complete.
        eng::Object& monster = run.engine().scene()->CreateObject("monster_45");
        run.world().final_monster = &monster;
        run.finish_start_up();
        EXPECT_EQ(monster.active_self(), ending == 0);
    }
}

TEST_F(LoadRules, TheTimeAwayIsMeasuredFromTheStoredMomentOfLeaving) {
    struct Case {
        bool stored;
        int64_t away;
        int64_t interval;
    };
    // The interval is held between 0 and 100000 seconds: -600 becomes 0 and 250000 becomes 100000.
    const Case cases[] = {
        {false, 0, 0},                                   // nothing stored: the very first start
        {true, 50, 50},         {true, -600, 0},         // the clock was set back
        {true, 100000, 100000}, {true, 250000, 100000},  // a long absence counts as the longest
    };
    for (const Case& c : cases) {
        run.open();
        // A stored 0 means that no moment of leaving is known. Read as a time, it would count
        // everything since 2017 and give the longest absence.
        if (c.stored)
            left_ago(c.away);
        else
            stored(keys::Last_playtime_GM, "0");
        run.start();
        EXPECT_EQ(run.world().Interval, c.interval) << c.away << " s away";
    }
}

}  // namespace
}  // namespace game
