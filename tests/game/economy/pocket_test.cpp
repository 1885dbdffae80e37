// The pocket: the carried gear's effects, its sheets bought with diamonds, and the bag's
// selection, details and drop question as the player taps them.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/text/localize.hpp"
#include "tests/game/condition/condition_support.hpp"

namespace game::test {
namespace {

// Fills bag and pocket slots by hand, runs the refreshes check_inven and check_pocket, then taps
// the widgets by path and reads the results from the shared run. A slot counts as occupied through
// its stats field, and the refresh turns the occupied pocket slots into the hero's bonuses,
// pictures and stored values. Bag and pocket share one selection index, which the details panels
// and the single drop question both work from. SetUp empties the slots, so a test sees just the
// items it puts in. Sounds and events are read from the last mark() on.
class Pocket : public ConditionTest {
protected:
    void SetUp() override {
        ConditionTest::SetUp();
        empty_all();
    }
    // Expected sums come from the item table itself, so a changed effect value does not break the
    // tests. An id outside the table throws.
    float effect(int32_t item) { return run.tables().item_arr.at(item).effect; }
    // Slot numbers are padded to two digits: panel "bag" and slot 4 give
    // /ScreenUI/SubUI/bag/frame/slot_04.
    std::string slot_path(const char* panel, int slot) {
        return fmt::format("/ScreenUI/SubUI/{}/frame/slot_{:02}", panel, slot);
    }
};

TEST_F(Pocket, CarriedGearAddsUpAndTheFlagsFollowTheirItems) {
    put_pocket(0, 13);
    put_pocket(1, 27);
    put_pocket(2, 18);
    put_pocket(3, 20);
    put_pocket(4, 23);
    put_pocket(25, 30);  // beyond the usable sheets, still carried
    put_pocket(6, 21);
    put_pocket(7, 24);
    put_pocket(8, 0);  // food and drinks do nothing while carried
    put_pocket(9, 28);
    put_pocket(10, 14);
    // The item id stays 14 in the slot; stats alone marks it as empty, so the refresh has to look
    // at stats before the item.
    slots().pocket_arr[10].stats = 0;  // emptied: no longer counts
    world().check_pocket();
    EXPECT_FLOAT_EQ(stats().player_def, effect(13) + effect(27));
    EXPECT_FLOAT_EQ(stats().itemeffect_atk, effect(18) + effect(20));
    // Item 30 lies in slot 25 while a new game has 10 usable slots, so this sum holds only if the
    // refresh walks the whole array and not just the bought sheets.
    EXPECT_FLOAT_EQ(stats().itemeffect_speed, effect(23) + effect(30));
    EXPECT_TRUE(stats().itemeffect_exp);
    EXPECT_TRUE(stats().itemeffect_masic);
    EXPECT_FALSE(stats().itemeffect_helth);
    EXPECT_FALSE(stats().itemeffect_bat);
    EXPECT_FALSE(stats().itemeffect_fevertime);
    // Item 29, the one that allows auto-attack, is left out here and put in for the second round.
    EXPECT_FALSE(hero().canAutoPlay);

    // A second refresh starts from nothing rather than adding again.
    empty_all();
    put_pocket(0, 22);
    put_pocket(1, 25);
    put_pocket(2, 26);
    put_pocket(3, 29);
    world().check_pocket();
    EXPECT_FLOAT_EQ(stats().player_def, 0);
    EXPECT_FLOAT_EQ(stats().itemeffect_atk, 0);
    EXPECT_FLOAT_EQ(stats().itemeffect_speed, 0);
    // This flag was true after the first refresh, so flags must be cleared as well as set.
    EXPECT_FALSE(stats().itemeffect_exp);
    EXPECT_TRUE(stats().itemeffect_helth);
    EXPECT_TRUE(stats().itemeffect_bat);
    EXPECT_TRUE(stats().itemeffect_fevertime);
    EXPECT_TRUE(hero().canAutoPlay);
}

TEST_F(Pocket, TheRefreshDrawsTheSlotsAndStoresThem) {
    put_pocket(3, 11);
    world().check_pocket();
    const auto picture = [&](size_t i) {
        return slots().pocket_arr[i].pocket_object->GetComponent<eng::Image>()->sprite.name;
    };
    EXPECT_EQ(picture(3), run.tables().item_arr[11].sprite.name);
    // An empty slot gets this fixed picture instead of one from the item table.
    EXPECT_EQ(picture(0), "sources/source_50");
    // Nothing but the refresh and the picture checks comes between filling the slot and the
    // restart, so the values read back are those stored by then.
    run.restart();
    EXPECT_EQ(run.slots().pocket_arr[3].stats, 1);
    EXPECT_EQ(run.slots().pocket_arr[3].item, 11);
    EXPECT_EQ(run.slots().pocket_arr[0].stats, 0);
}

TEST_F(Pocket, SheetsAreBoughtInOrderWithDiamondsAndKept) {
    const auto covers = [&] {
        return std::array<bool, 3>{is_shown(world().lockOne), is_shown(world().lockTwo),
                                   is_shown(world().lockTwoBtn)};
    };
    // Both extra sheets start covered, and the second one's buy button stays hidden until the
    // first is bought, which enforces the order.
    EXPECT_EQ(covers(), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(shops().GetShoreLength(), 10);

    // One diamond short of the first sheet's price of 200: the tap must cost nothing, uncover
    // nothing and give notice 10.
    world().dia = 199;
    world().ui_enter(15);
    mark();
    tap("/ScreenUI/SubUI/pocket/frame/lockOne/buy");
    EXPECT_EQ(world().dia, 199);
    EXPECT_EQ(events("notice").at(0)["value"], 10);
    EXPECT_EQ(covers(), (std::array<bool, 3>{true, true, false}));

    // Enough for both sheets with a rest: 750 - 200 = 550, then 550 - 500 = 50.
    world().dia = 750;
    tap("/ScreenUI/SubUI/pocket/frame/lockOne/buy");
    EXPECT_EQ(world().dia, 550);
    EXPECT_EQ(covers(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(shops().GetShoreLength(), 20);
    EXPECT_EQ(run.store().get(keys::Poket_buy_sheet), 1);

    tap("/ScreenUI/SubUI/pocket/frame/lockTwo/lockTwoBtn");
    EXPECT_EQ(world().dia, 50);
    EXPECT_EQ(covers(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(shops().GetShoreLength(), 30);
    // Three taps were made since the mark but only two sounds came, so the refused purchase does
    // not play the buying sound.
    EXPECT_EQ(sounds("menu"), (std::vector<int>{14, 14}));

    run.restart();
    EXPECT_EQ(run.world().buy_pocket_sheet_data, 2);
    EXPECT_FALSE(is_shown(run.world().lockOne));
    EXPECT_FALSE(is_shown(run.world().lockTwo));
    EXPECT_EQ(run.world().dia, 50);
}

TEST_F(Pocket, ABrokenSheetCountTakesNoPurchases) {
    // Valid counts are 0 to 2, giving 10, 20 and 30 slots. The neighbours on both sides must give
    // length 0, not a length worked out from the bad count.
    for (int32_t sheets : {-1, 3}) {
        world().buy_pocket_sheet_data = sheets;
        EXPECT_EQ(shops().GetShoreLength(), 0) << sheets;
    }
}

TEST_F(Pocket, SelectingShowsOneFrameAndTheSlotsDetails) {
    put(4, 1, 12);
    put_pocket(2, 11);
    world().check_inven();
    world().check_pocket();
    tap("/HUD/Menu/Bag");
    // One list of frames serves both panels: bag slots come first and pocket slots start at 30, so
    // pocket slot 2 has frame 32. In target_details, 0 is the bag's panel and 1 the pocket's.
    const auto& frames = shops().target_inven;
    EXPECT_FALSE(is_shown(shops().target_details[0].root)) << "nothing is selected at first";

    tap(slot_path("bag", 4));
    EXPECT_TRUE(frames[4]->active_self());
    EXPECT_TRUE(is_shown(shops().target_details[0].root));
    EXPECT_FALSE(is_shown(shops().target_details[1].root));
    EXPECT_EQ(shops().target_details[0].name->term, "source_name_01");
    EXPECT_EQ(shops().target_details[0].picture->sprite, run.tables().source_arr[1].sprite);
    // The info text must contain the stack's count, 12, whatever words the language puts around
    // it.
    EXPECT_NE(shops().target_details[0].info->text.find("12"), std::string::npos);

    tap(slot_path("pocket", 2));
    EXPECT_FALSE(frames[4]->active_self());
    EXPECT_TRUE(frames[32]->active_self());
    EXPECT_EQ(shops().target_num_inven, 32);
    EXPECT_FALSE(is_shown(shops().target_details[0].root));
    EXPECT_EQ(shops().target_details[1].name->term, "item_name_11");

    // Slot 9 is the last of the first sheet, so it can be tapped without buying anything.
    tap(slot_path("pocket", 9));  // an empty slot shows no details
    EXPECT_FALSE(is_shown(shops().target_details[1].root));
    EXPECT_EQ(sounds("menu").back(), 2);
}

TEST_F(Pocket, TheDropQuestionInTheFieldBag) {
    put(4, 1, 12);
    put_pocket(2, 11);
    world().check_inven();
    world().check_pocket();
    tap("/HUD/Menu/Bag");
    tap(slot_path("bag", 6));  // empty: nothing happens
    tap("/ScreenUI/SubUI/bag/frame/drop");
    EXPECT_FALSE(is_shown(shops().frame_drop));
    EXPECT_TRUE(events("notice").empty());

    tap(slot_path("bag", 4));
    tap("/ScreenUI/SubUI/bag/frame/drop");
    // The taps that follow need the open window, so the test stops here if it is missing.
    ASSERT_TRUE(is_shown(shops().frame_drop));
    // The question's window belongs to the pocket panel even when the bag's drop button opens it.
    tap("/ScreenUI/SubUI/pocket/frame_drop/window/keep");
    EXPECT_FALSE(is_shown(shops().frame_drop));
    EXPECT_EQ(slots().inven_arr[4].stats, 1);

    // The slot is not tapped again: answering "keep" must leave the selection in place.
    tap("/ScreenUI/SubUI/bag/frame/drop");
    tap("/ScreenUI/SubUI/pocket/frame_drop/window/drop");
    EXPECT_FALSE(is_shown(shops().frame_drop));
    EXPECT_EQ(slots().inven_arr[4].stats, 0) << "the whole stack";
    EXPECT_FALSE(is_shown(shops().target_details[0].root));

    tap(slot_path("pocket", 2));  // the field bag drops pocket items too
    tap("/ScreenUI/SubUI/bag/frame/drop");
    tap("/ScreenUI/SubUI/pocket/frame_drop/window/drop");
    EXPECT_EQ(slots().pocket_arr[2].stats, 0);
}

TEST_F(Pocket, TheHomePocketDropsOnlyPocketItems) {
    put(4, 1, 12);
    put_pocket(2, 11);
    world().check_inven();
    world().check_pocket();
    world().ui_enter(15);
    // Index 4 is below 30 and so means a bag slot. The pocket's own drop button must refuse it
    // with notice 39 instead of asking.
    shops().click_target_inven(4);  // an inventory slot chosen before
    mark();
    tap("/ScreenUI/SubUI/pocket/frame/drop");
    EXPECT_FALSE(is_shown(shops().frame_drop));
    ASSERT_EQ(events("notice").size(), 1u);
    EXPECT_EQ(events("notice")[0]["value"], 39);

    tap(slot_path("pocket", 2));
    tap("/ScreenUI/SubUI/pocket/frame/drop");
    ASSERT_TRUE(is_shown(shops().frame_drop));
    tap("/ScreenUI/SubUI/pocket/frame_drop/window/drop");
    EXPECT_EQ(slots().pocket_arr[2].stats, 0);
    // The bag's stack, selected earlier, must survive the pocket drop.
    EXPECT_EQ(slots().inven_arr[4].stats, 1);
}

}  // namespace
}  // namespace game::test
