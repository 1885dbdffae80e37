// The inventory's refresh and what it stores, the upgrade marks, the junk shop's two
// valuations, and the bag's action buttons and the map marker.

#include <gtest/gtest.h>

#include <limits>

#include "game/core/currency.hpp"

#include "tests/game/condition/condition_support.hpp"

namespace game::test {
namespace {

// Every test begins with an empty bag, so totals and counts come only from the pieces it puts in
// itself.
class Inventory : public ConditionTest {
protected:
    void SetUp() override {
        ConditionTest::SetUp();
        empty_all();
    }
    const inven& slot(size_t i) { return slots().inven_arr.at(i); }
    std::string picture(size_t i) {
        return slot(i).inven_object->GetComponent<eng::Image>()->sprite.name;
    }
    std::string badge(size_t i) { return slot(i).inven_num_text->GetComponent<eng::Text>()->text; }
    /// A source that no machine at its level needs and no trade keeps.
    int32_t plain_source() {
        // The answer holds only for the machine levels at the time of the call. Each level must be
        // a valid row of the upgrade table, as at() throws beyond its end. Source 17 is ruled out
        // from the start because the sale of useless pieces keeps it.
        for (int32_t s = 0; s < 46; ++s) {
            bool needed = s == 17;
            for (int32_t level : world().machine_level) {
                const machine_upgrade& next = run.tables().machine_upgrade_arr.at(level);
                needed = needed || next.item0 == s || next.item1 == s;
            }
            if (!needed) return s;
        }
        throw std::runtime_error("every source is needed");
    }
};

TEST_F(Inventory, TheRefreshDrawsEverySlotAndStoresThem) {
    put(0, 3, 12);
    put(20, 5, 1);
    put(7, 9, 0);  // ran out
    put(8, 9, -2);
    world().check_inven();
    EXPECT_EQ(picture(0), run.tables().source_arr[3].sprite.name);
    EXPECT_EQ(badge(0), "12");
    EXPECT_TRUE(slot(0).inven_num_object->active_self());
    EXPECT_EQ(badge(20), "1");
    // Slot 7 ran down to zero, slot 8 went below it and slot 1 was never filled; the refresh must
    // draw all three as empty.
    for (size_t i : {7, 8, 1}) {
        EXPECT_EQ(slot(i).stats, 0) << i;
        EXPECT_EQ(picture(i), "sources/source_50") << i;
        EXPECT_FALSE(slot(i).inven_num_object->active_self()) << i;
    }
    // No save is called before the restart, so what comes back is what the refresh itself stored.
    run.restart();
    EXPECT_EQ(run.slots().inven_arr[0].item_num, 12);
    EXPECT_EQ(run.slots().inven_arr[20].stats, 1);
    EXPECT_EQ(run.slots().inven_arr[7].stats, 0) << "stored emptied";
    // Emptying a slot clears its stats but leaves the old item number behind, so stats must be
    // read before item means anything.
    EXPECT_EQ(run.slots().inven_arr[7].item, 9);
}

TEST_F(Inventory, UpgradeMaterialsOfEveryMachinesNextLevelAreMarked) {
    const auto& upgrades = run.tables().machine_upgrade_arr;
    world().machine_level = {0, 1, 1};
    const int32_t plain = plain_source();
    // Set after plain_source has run, because its lookup would throw on level 20. A machine's
    // level is the row of its next upgrade, so machine 0 at level 0 marks the items of row 0, and
    // machine 1 those of row 1.
    world().machine_level = {0, 1, 20};  // machine 2 beyond the table marks nothing
    put(0, upgrades[0].item0, 1);
    put(1, upgrades[1].item1, 1);
    put(2, plain, 1);
    world().check_inven();
    EXPECT_TRUE(slot(0).upgrade_mark);
    EXPECT_TRUE(slot(1).upgrade_mark);
    EXPECT_FALSE(slot(2).upgrade_mark);
    world().machine_level = {2, 2, 2};
    world().check_inven();
    // Row 2 of the table may ask for the same item as row 0, so the expected mark is worked out
    // from the data and not fixed to false.
    const bool still = upgrades[2].item0 == slot(0).item || upgrades[2].item1 == slot(0).item;
    EXPECT_EQ(slot(0).upgrade_mark, still) << "the mark follows the level";
}

TEST_F(Inventory, TheJunkTotalAndTheHeroLevelFactor) {
    struct Case {
        int32_t level, factor;
    };
    // The factor grows by one every three levels: 1 to 3 give 1, 4 and 5 give 2, and 7 gives 3.
    const Case cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {7, 3}};
    const auto& sources = run.tables().source_arr;
    put(0, 1, 10);
    put(5, 2, 3);
    const int32_t total = sources[1].sell_price * 10 + sources[2].sell_price * 3;
    for (const Case& c : cases) {
        stats().player_level = c.level;
        world().check_invenprice();
        // The total stays the plain sum of price times count at every level; the factor appears
        // only in the text beside it.
        EXPECT_EQ(world().tmp_all_sellprice, total);
        EXPECT_EQ(text(world().text_price_junkshop),
                  Currency::currency(total) + " x " + std::to_string(c.factor))
            << "level " << c.level;
    }
}

TEST_F(Inventory, AHugeStackSaturatesTheTotalInsteadOfTurningNegative) {
    // At a price of 2 this stack is already worth 4,000,000,000, past the 32-bit limit of
    // 2,147,483,647. The product has to be formed in a wider type, or checked, before it is
    // stored.
    put(0, 1, 2'000'000'000);
    world().check_invenprice();
    EXPECT_EQ(world().tmp_all_sellprice, std::numeric_limits<int32_t>::max());
}

TEST_F(Inventory, TheUnusefulSaleSparesMaterialsMedicineAndTradeGoods) {
    const auto& upgrades = run.tables().machine_upgrade_arr;
    world().machine_level = {0, 0, 0};
    const int32_t plain = plain_source();
    put(0, upgrades[0].item0, 5);
    put(1, 17, 2);
    put(2, 47, 1);
    put(3, 48, 1);
    // The refresh sets the upgrade marks for the present levels, so it runs before the valuation,
    // here and again after the new pieces are added.
    world().check_inven();
    world().check_inventprice_unUseful();
    EXPECT_EQ(world().tmp_all_sellprice, 0) << "only useful pieces";
    world().clear_inven_unUseful();
    EXPECT_EQ(occupied(), 4) << "left whole";

    put(4, plain, 6);
    put(5, 46, 1);  // taken by trades, but sold with the junk
    world().check_inven();
    world().check_inventprice_unUseful();
    const auto& sources = run.tables().source_arr;
    // The four useful pieces are still in the bag and must add nothing: only six of the plain
    // source and one of source 46 count.
    EXPECT_EQ(world().tmp_all_sellprice, sources[plain].sell_price * 6 + sources[46].sell_price);
    world().clear_inven_unUseful();
    EXPECT_EQ(occupied(), 4);
    EXPECT_EQ(slot(4).stats, 0);
    EXPECT_EQ(slot(5).stats, 0);
    EXPECT_EQ(run.store().integers(keys::Inven_stats, 30)[4], 0) << "and stored";
}

TEST_F(Inventory, TheActionButtonsOfEachMode) {
    struct Case {
        int32_t mode, zombie_state;
        std::array<bool, 4> shown;
    };
    // Mode 0 shows the first button alone. Mode 1 shows the last one together with either feed or
    // revive, and the zombie's state picks between those two: 0 gives feed, 8 gives revive.
    const Case cases[] = {
        {0, 0, {true, false, false, false}},
        {1, 0, {false, true, false, true}},
        {1, 8, {false, false, true, true}},
    };
    // The feed and revive buttons are stand-ins here: any object shows the choice.
    world().inven_btn[1] = &run.engine().scene()->CreateObject("feed");
    world().inven_btn[2] = &run.engine().scene()->CreateObject("revive");
    for (const Case& c : cases) {
        world().zombie_stats[0] = c.zombie_state;
        world().check_inven_button(c.mode);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(is_shown(world().inven_btn[i]), c.shown[i])
                << "mode " << c.mode << ", state " << c.zombie_state << ", button " << i;
    }
}

TEST_F(Inventory, OpeningTheBagOrThePocketPicksTheirButtons) {
    tap("/HUD/Menu/Bag");
    EXPECT_EQ(shown(), (std::set<int>{14, 15, 16}));
    EXPECT_TRUE(is_shown(world().inven_btn[0]));
    EXPECT_FALSE(is_shown(world().inven_btn[3]));
    // Entering screen 15 must close 14 and leave 16 open. The buttons also change from the mode 0
    // set to the mode 1 set, so no choice from the bag may linger.
    world().ui_enter(15);
    EXPECT_EQ(shown(), (std::set<int>{15, 16}));
    EXPECT_FALSE(is_shown(world().inven_btn[0]));
    EXPECT_TRUE(is_shown(world().inven_btn[3]));
}

TEST_F(Inventory, TheMapMarkerAndTheHealthBarFollowThePlace) {
    struct Case {
        int32_t place;
        size_t marker;
        bool field;
    };
    // Places 0 and 12 have markers of their own under the same number, while 20 and 22 share
    // marker 13. That is why place and marker are separate columns.
    const Case cases[] = {{0, 0, true}, {12, 12, true}, {20, 13, false}, {22, 13, false}};
    for (const Case& c : cases) {
        world().playerGPS = c.place;
        world().check_minimee();
        for (size_t m = 0; m < world().minimee.size(); ++m)
            EXPECT_EQ(is_shown(world().minimee[m]), m == c.marker) << c.place << ", marker " << m;
        EXPECT_EQ(world().hud_bar[0]->sprite.name, c.field ? "hud/hp_fill_field" : "hud/hp_fill")
            << c.place;
        EXPECT_EQ(is_shown(world().gage_up[1]), c.field) << c.place;
    }
}

TEST_F(Inventory, TravellingMovesTheMarker) {
    stand_at("/Town/Area21/Passages/to_area00");
    press_action();
    release_action();
    run.frames(2);
    // The checks below mean nothing unless he has arrived. They also show that travelling
    // refreshes the marker and the bar, as the test never calls check_minimee.
    ASSERT_EQ(world().playerGPS, 0);
    EXPECT_TRUE(is_shown(world().minimee[0]));
    EXPECT_FALSE(is_shown(world().minimee[13]));
    EXPECT_EQ(world().hud_bar[0]->sprite.name, "hud/hp_fill_field");
}

}  // namespace
}  // namespace game::test
