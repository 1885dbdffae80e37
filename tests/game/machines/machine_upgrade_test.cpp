// The home machines: materials fed from the inventory by what is missing, the level rising
// when both are in, the panels, the top level, the saves, and the production per second.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/store_stats.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Works the home machines in a running game as the player would: stacks are put into the
// inventory, the upgrade button is pressed, and the level, the delivered amounts, the slots and
// the panel's texts are read back. Each test gets a run of its own. A restart within a test shows
// what was saved, and the accessors ask the run anew at each call, so they serve after it too. The
// last two tests leave the button aside and check what the machines produce and the counters that
// show it.
class Machines : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    store_stats& shops() { return run.find<store_stats>(); }
    // The index is the level the machine has now: row(0) is what it needs to go from 0 to 1, and
    // row(8) leads to 9. The result is a reference into the run's tables, so copy it if it is used
    // after a restart.
    const machine_upgrade& row(int32_t level) { return run.tables().machine_upgrade_arr[level]; }
    machine_group& machine(int32_t m) { return run.tables().machine_arr[m]; }
    // Overwrites the whole slot, whatever was in it.
    void put(int32_t slot, int32_t source, int32_t pieces) {
        run.slots().inven_arr[slot] = {{}, {}, {}, 1, source, pieces};
    }
    // An unset reference gives a text that no check expects, so the test fails with a readable
    // message.
    std::string text(const eng::Ref<eng::Object>& o) {
        return o ? o->GetComponent<eng::Text>()->text : "<unset>";
    }
    // -1 for an unset reference, which no gauge shows.
    float fill(const eng::Ref<eng::Object>& o) {
        return o ? o->GetComponent<eng::Image>()->fillAmount : -1;
    }
    test::GameRun run;
};

TEST_F(Machines, OnlyTheMissingAmountIsTakenOverTwoTrips) {
    const machine_upgrade r = row(0);
    // Keeps the first delivery, three short of the need, at two pieces or more.
    ASSERT_GT(r.item0_max, 4);
    put(3, r.item0, r.item0_max - 3);
    shops().btn_machine_upgrade(0);
    EXPECT_EQ(machine(0).item0_now, r.item0_max - 3);
    // The whole stack went in, and the slot is marked empty.
    EXPECT_EQ(run.slots().inven_arr[3].stats, 0);
    EXPECT_EQ(world().machine_level[0], 0);
    // Three are missing and seven are offered, so four must stay in the slot.
    put(5, r.item0, 7);
    shops().btn_machine_upgrade(0);
    EXPECT_EQ(machine(0).item0_now, r.item0_max);
    EXPECT_EQ(run.slots().inven_arr[5].item_num, 4);
    EXPECT_EQ(run.slots().inven_arr[5].stats, 1);
    EXPECT_EQ(world().machine_level[0], 0);  // the second material is still missing
    const auto& ui = run.tables().machine_ui_arr[0];
    EXPECT_EQ(text(ui.text_item0_now), fmt::format("{0}/{0}", r.item0_max));
    EXPECT_EQ(text(ui.text_item1_now), fmt::format("0/{0}", r.item1_max));
    EXPECT_FLOAT_EQ(fill(ui.gage_item0), 1);
    run.restart();  // the progress is saved
    EXPECT_EQ(machine(0).item0_now, r.item0_max);
    EXPECT_EQ(run.slots().inven_arr[5].item_num, 4);
}

TEST_F(Machines, BothMaterialsInEitherOrderRaiseTheLevelOnce) {
    for (const bool first_material_first : {true, false}) {
        // The second round begins after the first has saved level 3, so the level and both amounts
        // are set back below.
        run.restart();
        world().machine_level[1] = 2;
        machine(1).item0_now = machine(1).item1_now = 0;
        const machine_upgrade r = row(2);
        if (first_material_first) {
            put(0, r.item0, r.item0_max);
            shops().btn_machine_upgrade(1);
            // Two more than needed: they must still be in slot 1 after the level has risen.
            put(1, r.item1, r.item1_max + 2);
        } else {
            put(0, r.item1, r.item1_max);
            shops().btn_machine_upgrade(1);
            put(1, r.item0, r.item0_max + 2);
        }
        // One material alone, though complete, does not raise the level.
        EXPECT_EQ(world().machine_level[1], 2);
        shops().btn_machine_upgrade(1);
        EXPECT_EQ(world().machine_level[1], 3) << first_material_first;
        EXPECT_EQ(machine(1).item0_now, 0);
        EXPECT_EQ(machine(1).item1_now, 0);
        EXPECT_EQ(run.slots().inven_arr[1].item_num, 2);
        const auto& ui = run.tables().machine_ui_arr[1];
        // The panel counts from one: the stored level 3 reads "lv.4".
        EXPECT_EQ(text(ui.level), "lv.4");
        // The rate is padded to two digits, so 5 would read "05/s"; the next effect is the number
        // one level up.
        EXPECT_EQ(text(ui.current_effect), fmt::format("{:02}/s", machine(1).num[3]));
        EXPECT_EQ(text(ui.next_effect), fmt::format("{:02}/s", machine(1).num[4]));
        EXPECT_FLOAT_EQ(fill(ui.gage_item0), 0);
        // The amounts start again from zero, against the next level's row.
        EXPECT_EQ(text(ui.text_item0_now), fmt::format("0/{0}", row(3).item0_max));
        run.restart();
        EXPECT_EQ(world().machine_level[1], 3);
    }
}

TEST_F(Machines, NothingToDeliverChangesNothingButStillSaves) {
    put(0, 50, 9);  // a source no row asks for
    // Set in memory only; it can be there after the restart only if the button saved it.
    machine(0).item0_now = 2;
    shops().btn_machine_upgrade(0);
    EXPECT_EQ(machine(0).item0_now, 2);
    EXPECT_EQ(run.slots().inven_arr[0].item_num, 9);
    run.restart();
    EXPECT_EQ(machine(0).item0_now, 2);
}

TEST_F(Machines, LevelNineIsTheLast) {
    world().machine_level[0] = 8;
    const machine_upgrade& r = row(8);
    put(0, r.item0, r.item0_max);
    put(1, r.item1, r.item1_max + 5);
    shops().btn_machine_upgrade(0);
    EXPECT_EQ(world().machine_level[0], 9);
    const auto& ui = run.tables().machine_ui_arr[0];
    EXPECT_EQ(text(ui.level), "lv.10");
    EXPECT_EQ(text(ui.next_effect), "max");
    EXPECT_EQ(text(ui.text_item0_now), "complete");
    EXPECT_EQ(text(ui.text_item1_now), "complete");
    // The first machine's rate has three digits where the second's has two.
    EXPECT_EQ(text(ui.current_effect), fmt::format("{:03}/s", machine(0).num[9]));
    // At level nine a further press must take nothing, so this stack and the five left in slot 1
    // both stay.
    put(2, r.item1, 5);
    shops().btn_machine_upgrade(0);
    EXPECT_EQ(world().machine_level[0], 9);
    EXPECT_EQ(run.slots().inven_arr[1].item_num, 5);
    EXPECT_EQ(run.slots().inven_arr[2].item_num, 5);
}

TEST_F(Machines, RepairedMachinesProduceEachSecondByTheirLevel) {
    struct Case {
        std::array<int32_t, 3> repaired;
        int32_t level;
        float charge_before, charge_after;
    };
    // Repaired flags stand for gold, drug and charge in that order. The charge gains 1 and stops
    // at 1000, so 999.5 becomes 1000 and not 1000.5.
    const Case cases[] = {
        {{0, 0, 0}, 0, 500, 500},
        {{1, 1, 1}, 0, 500, 501},
        {{1, 1, 1}, 4, 999.5F, 1000},
        {{1, 0, 1}, 9, 1000, 1000},
    };
    for (const Case& c : cases) {
        run.tutorial().repair_machine = c.repaired;
        world().machine_level = {c.level, c.level, 7};
        world().generator = c.charge_before;
        // Gold and drug carry over from case to case, so only the difference is checked.
        const int64_t gold = world().gold;
        const int32_t drug = world().drug;
        world().time_status_value();
        EXPECT_EQ(world().gold - gold, c.repaired[0] ? machine(0).num[c.level] : 0) << c.level;
        EXPECT_EQ(world().drug - drug, c.repaired[1] ? machine(1).num[c.level] : 0) << c.level;
        EXPECT_FLOAT_EQ(world().generator, c.charge_after) << c.charge_before;
    }
}

TEST_F(Machines, TheHomeCountersShowTheRates) {
    world().machine_level = {5, 3, 0};
    world().check_machine();
    // One digit for each counter object, the first machine's three and then the second's two:
    // rates of 45 and 7 would give "04507".
    const std::string digits = fmt::format("{:03}{:02}", machine(0).num[5], machine(1).num[3]);
    for (size_t i = 0; i < world().machine_ani_num.size(); ++i) {
        const auto& o = world().machine_ani_num[i];
        ASSERT_TRUE(o) << i;
        auto* drawn = o->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(drawn, nullptr);
        // Subtracting '0' turns the character into its number, which picks the digit's picture.
        EXPECT_EQ(drawn->sprite, world().num_image[digits[i] - '0']) << i;
    }
}

}  // namespace
}  // namespace game
