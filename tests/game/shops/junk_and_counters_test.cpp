// The junk shop's payouts at the hero-level factor, and each item counter's currency,
// pocket placement and refusals, over the game's own tables.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/core/all_stats.hpp"
#include "tests/game/condition/condition_support.hpp"

namespace game::test {
namespace {

// Checks the arithmetic of selling and buying: the level factor alone, then a junk sale that
// multiplies by it, then purchases at four counters and into a full pocket. The Counters fixture
// starts each test with emptied slots and no bought pocket sheet, and the tests set gold, diamonds
// and level themselves. A sale or purchase has two steps, first choosing a target and then acting
// on it, and the chosen target stays in store_stats between calls. Prices are read from the game's
// tables, so the expectations follow the data.
TEST(JunkLevelFactor, IsTheLevelBelowTwoElseHalfOfItRoundedDown) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1},
                                                 {4, 2}, {5, 2}, {9, 4}, {40, 20}};
    for (const auto& [level, factor] : cases) EXPECT_EQ(junk_level_factor(level), factor) << level;
}

class Counters : public ConditionTest {
protected:
    void SetUp() override {
        ConditionTest::SetUp();
        empty_all();
        // With no extra sheet bought, only the first 10 pocket slots are usable.
        world().buy_pocket_sheet_data = 0;
    }
    int32_t price(int32_t item) { return run.tables().item_arr.at(item).buy_price; }
};

// The payout is pieces times sell price times junk_level_factor(level). Seven pieces pay 7 prices
// at levels 1 and 3, where the factor is 1, and 14 at level 4, where it is 2.
TEST_F(Counters, SellingOneStackPaysItsPiecesAtTheFactorAndKeepsTheRest) {
    const int32_t piece = run.tables().source_arr.at(9).sell_price;
    struct Case {
        int32_t level;
        int64_t paid;
    };
    for (const Case c : {Case{1, 7 * piece}, Case{3, 7 * piece}, Case{4, 14 * piece}}) {
        empty_all();
        put(4, 9, 7);
        // A second stack next to the sold one, which must keep its 2 pieces.
        put(5, 10, 2);
        // Starting from 5 rather than 0 shows that the payout is added to the gold and does not
        // replace it.
        world().gold = 5;
        stats().player_level = c.level;
        shops().target_num_inven = 4;
        shops().sell_junkshop();
        EXPECT_EQ(world().gold, 5 + c.paid) << c.level;
        EXPECT_EQ(slots().inven_arr[4].stats, 0) << c.level;
        EXPECT_EQ(slots().inven_arr[5].item_num, 2) << c.level;
    }
    // A pocket number sells nothing.
    put_pocket(0, 3);
    shops().target_num_inven = 30;
    const int64_t before = world().gold;
    shops().sell_junkshop();
    EXPECT_EQ(world().gold, before);
    EXPECT_EQ(slots().pocket_arr[0].stats, 1);
}

TEST_F(Counters, EachCounterTakesItsOwnCurrencyIntoTheLowestFreeUsableSlot) {
    // Holds member pointers, so that one loop body can drive four counters that differ only in
    // their methods, list and currency.
    struct Case {
        const char* name;
        void (store_stats::*select)(int32_t);
        void (store_stats::*buy)();
        std::vector<list_store>* list;
        bool diamonds;
    };
    store_stats& s = shops();
    const Case cases[] = {
        {"store", &store_stats::click_target_store, &store_stats::buy_store_item, &s.list_store_arr,
         false},
        {"store2", &store_stats::click_target_store2, &store_stats::buy_store2_item,
         &s.list_store2_arr, false},
        {"stall", &store_stats::click_target_stall, &store_stats::buy_stall_item, &s.list_stall_arr,
         false},
        {"magic", &store_stats::click_target_magicstore, &store_stats::buy_magicstore_item,
         &s.list_magicstore_arr, true},
    };
    for (const Case& c : cases) {
        empty_all();
        // Slots 0 and 2 are taken, so the lowest free one is 1. Slot 3 is free as well and must
        // stay empty.
        put_pocket(0, 3);
        put_pocket(2, 3);
        const int32_t item = c.list->at(1).item_num;
        (s.*c.select)(1);
        // One short in the counter's currency, plenty in the other.
        world().gold = c.diamonds ? int64_t{price(item)} * 10 : price(item) - 1;
        world().dia = c.diamonds ? price(item) - 1 : price(item) * 10;
        mark();
        (s.*c.buy)();
        // Asserted, not just expected, because the next line reads the first notice.
        ASSERT_EQ(events("notice").size(), 1u) << c.name;
        EXPECT_EQ(events("notice")[0]["value"], c.diamonds ? 10 : 13) << c.name;
        EXPECT_EQ(slots().pocket_arr[1].stats, 0) << c.name;

        // Adds the one missing coin or diamond, so the balance equals the price. At a price of
        // 100, 99 is refused and 100 buys the item and leaves 0.
        if (c.diamonds)
            world().dia += 1;
        else
            world().gold += 1;
        (s.*c.buy)();
        EXPECT_EQ(c.diamonds ? int64_t{world().dia} : world().gold, 0) << c.name;
        EXPECT_EQ(slots().pocket_arr[1].stats, 1) << c.name;
        EXPECT_EQ(slots().pocket_arr[1].item, item) << c.name;
        EXPECT_EQ(slots().pocket_arr[3].stats, 0) << c.name;
    }
}

TEST_F(Counters, AFullUsablePocketRefusesAndLeavesTheLockedSheetsEmpty) {
    for (int32_t sheets : {0, 1}) {
        empty_all();
        world().buy_pocket_sheet_data = sheets;
        // No extra sheet gives 10 usable slots, one gives 20.
        const int usable = 10 * (sheets + 1);
        for (int i = 0; i < usable; ++i) put_pocket(static_cast<size_t>(i), 5);
        world().gold = 1'000'000;
        shops().click_target_store(0);
        mark();
        shops().buy_store_item();
        EXPECT_EQ(world().gold, 1'000'000) << sheets;
        ASSERT_EQ(events("notice").size(), 1u) << sheets;
        EXPECT_EQ(events("notice")[0]["value"], 2) << sheets;
        // Index `usable` is the first locked slot, 10 or 20, where an item would land if the
        // search ran past the usable range.
        EXPECT_EQ(slots().pocket_arr.at(static_cast<size_t>(usable)).stats, 0) << sheets;
    }
    // A broken sheet count takes nothing and says nothing.
    empty_all();
    // By the same formula, -1 gives 10 * 0 = 0 usable slots. Row 0 of the store is still selected
    // and the gold is still 1,000,000, so neither can be the reason that nothing is bought.
    world().buy_pocket_sheet_data = -1;
    mark();
    shops().buy_store_item();
    EXPECT_TRUE(events("notice").empty());
    EXPECT_EQ(world().gold, 1'000'000);
}

}  // namespace
}  // namespace game::test
