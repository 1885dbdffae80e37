// The quests over a running game: progress to the target, the badge, rewards taken once
// (also across a restart), the pocket-full refusal, and the repeatable quests' levels.

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using nlohmann::json;

// Calls the quest methods directly on a started game. quests() and world() ask the run on every
// call, so they can be used again after a restart.
class Quests : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    quest_stats& quests() { return run.quests(); }
    world_stats& world() { return run.world(); }
    // A missing badge object reads as a hidden one, so an EXPECT_FALSE on this proves little
    // unless the object is known to exist. The first test asserts that it does.
    bool badge() { return quests().quest_alarm && quests().quest_alarm->active_self(); }
    // Takes a position in the trace, got from next() before the deed, and gives the notices from
    // there on in order.
    std::vector<int> notices(int64_t since) {
        std::vector<int> kinds;
        for (const json& e : run.engine().trace().of_kind("notice", since))
            kinds.push_back(e["value"]);
        return kinds;
    }
    // Leaves the first slots taken, from 0 up. A slot is freed again by setting its stats to 0.
    void fill_pocket(int32_t slots) {
        for (int32_t i = 0; i < slots; ++i) run.slots().pocket_arr[i] = {{}, 1, 3};
    }
    test::GameRun run;
};

TEST_F(Quests, AQuestWaitsExactlyAtItsTargetAndShowsTheBadge) {
    ASSERT_TRUE(quests().quest_alarm) << "the quest button's badge is not set in the scene";
    EXPECT_FALSE(badge());
    const int32_t target = quests().quest_arr[11].achievement;
    // The target must be above 1, or the step to one short of it would move nothing.
    ASSERT_GT(target, 1);
    // A quest's stats goes from 0 while it counts, to 1 while its reward waits, to 2 once the
    // reward is taken. One short of the target it is still 0 and the badge stays off.
    quests().quest_plus(11, target - 1);
    EXPECT_EQ(quests().quest_arr[11].stats, 0);
    EXPECT_FALSE(badge());
    quests().quest_plus(11, 1);
    EXPECT_EQ(quests().quest_arr[11].stats, 1);
    EXPECT_EQ(quests().quest_arr[11].achievement_ing, target);
    EXPECT_TRUE(badge());
    // No more counting once it waits, yet the quests are still saved.
    quests().quest_plus(11, 7);
    EXPECT_EQ(quests().quest_arr[11].achievement_ing, target);
    // Reads the stored values themselves, so the save is checked apart from the quest in memory.
    EXPECT_EQ(run.store().integers(keys::Quest_achievement_ing, 30)[11], target);
    EXPECT_EQ(run.store().integers(keys::Quest_stats, 30)[11], 1);
}

TEST_F(Quests, EachOneTimeQuestPaysItsPrize) {
    struct Case {
        int32_t quest;
        bool item;
        int32_t amount;
    };
    // For an item prize, amount is the item's number and not a count: quest 21 gives item 25,
    // which the pocket test below finds in its slot. For the others it is the number of diamonds,
    // as with quest 0 and its 30.
    const Case cases[] = {{0, false, 30},  {1, false, 3},  {10, false, 20}, {16, false, 10},
                          {21, true, 25},  {22, true, 27}, {23, true, 26},  {24, false, 3},
                          {25, false, 25}, {26, true, 23}, {27, false, 30}, {28, true, 22},
                          {29, true, 21}};
    for (const Case& c : cases) {
        const quest_prize prize = quest_prize_of(c.quest);
        EXPECT_EQ(prize.item, c.item) << c.quest;
        EXPECT_EQ(prize.amount, c.amount) << c.quest;
    }
    // Quests run from 0 to 29, so 30 is the first number past the end and pays nothing.
    EXPECT_EQ(quest_prize_of(30).amount, 0);
}

TEST_F(Quests, ADiamondRewardIsTakenOnceEvenAcrossARestart) {
    const int32_t before = world().dia;
    quests().btn_quest_reward(0);  // not done yet
    EXPECT_EQ(world().dia, before);
    // Adding the whole target in one call is enough to finish the quest; progress need not come in
    // single steps.
    quests().quest_plus(0, quests().quest_arr[0].achievement);
    quests().btn_quest_reward(0);
    EXPECT_EQ(world().dia, before + 30);
    EXPECT_EQ(quests().quest_arr[0].stats, 2);
    EXPECT_FALSE(badge());
    run.restart();
    EXPECT_EQ(quests().quest_arr[0].stats, 2);
    EXPECT_EQ(world().dia, before + 30);
    // The state 2 was loaded from the save, and it alone must hold back a second payment here.
    quests().btn_quest_reward(0);
    EXPECT_EQ(world().dia, before + 30);
    EXPECT_FALSE(badge());
}

TEST_F(Quests, AnItemRewardGoesToTheFirstFreePocketSlotOrWaits) {
    fill_pocket(30);
    quests().quest_plus(21, quests().quest_arr[21].achievement);
    // Marks the trace before the press, so that just the notices of this refusal are compared.
    const int64_t since = run.engine().trace().next();
    quests().btn_quest_reward(21);
    EXPECT_EQ(notices(since), std::vector<int>{notice::pocketfull});
    // A refused reward leaves the quest waiting with its badge on, so the player can make room and
    // press again.
    EXPECT_EQ(quests().quest_arr[21].stats, 1);
    EXPECT_TRUE(badge());
    // The first sheet full and the others not bought: slot 10 still takes it.
    for (int32_t i = 10; i < 30; ++i) run.slots().pocket_arr[i].stats = 0;
    // Slots 0 to 9 are still full, so the first free one is 10.
    world().buy_pocket_sheet_data = 0;
    quests().btn_quest_reward(21);
    EXPECT_EQ(quests().quest_arr[21].stats, 2);
    EXPECT_EQ(run.slots().pocket_arr[10].stats, 1);
    EXPECT_EQ(run.slots().pocket_arr[10].item, 25);
    EXPECT_EQ(run.slots().pocket_arr[11].stats, 0);
    run.restart();
    EXPECT_EQ(run.slots().pocket_arr[10].item, 25);
    EXPECT_EQ(run.slots().pocket_arr[10].stats, 1);
    EXPECT_EQ(quests().quest_arr[21].stats, 2);
}

TEST_F(Quests, ARepeatableQuestPaysMoreEachLevelUpToFifty) {
    struct Case {
        int32_t type, reward, per_level, level;
        int64_t gold;
        int32_t drug, dia;
        int32_t level_after;
    };
    // Types 0 and 1 pay reward + reward_per_level * level, using the level before the raise: 1000
    // + 100 * 25 = 3500 gold, 10 + 2 * 3 = 16 drug. The diamond rows ignore the per-level value,
    // even 99, and fit reward + level / 10 in whole numbers: 5 at level 9, 7 at 25, 10 at 50. Type
    // 7 pays like type 2. At level 50 the reward is still paid but the level stays.
    const Case cases[] = {
        {0, 1000, 100, 0, 1000, 0, 0, 1},   {0, 1000, 100, 1, 1100, 0, 0, 2},
        {0, 1000, 100, 25, 3500, 0, 0, 26}, {1, 10, 2, 3, 0, 16, 0, 4},
        {2, 5, 0, 25, 0, 0, 7, 26},         {2, 5, 0, 9, 0, 0, 5, 10},
        {0, 1000, 100, 50, 6000, 0, 0, 50}, {7, 5, 99, 50, 0, 0, 10, 50},
    };
    for (const Case& c : cases) {
        quest_sub& q = quests().quest_sub_arr[4];
        q.reward_type = c.type;
        q.reward = c.reward;
        q.reward_per_level = c.per_level;
        q.level = c.level;
        // Fills the quest, because a reward asked for before the target is refused.
        q.now = q.max;
        // With all three at zero, the checks below also show that the two kinds not meant by the
        // type were not paid.
        world().gold = world().drug = world().dia = 0;
        quests().btn_quest_sub_reward(4);
        EXPECT_EQ(world().gold, c.gold) << c.type << " at " << c.level;
        EXPECT_EQ(world().drug, c.drug) << c.type << " at " << c.level;
        EXPECT_EQ(world().dia, c.dia) << c.type << " at " << c.level;
        EXPECT_EQ(q.level, c.level_after);
        EXPECT_EQ(q.now, 0);
    }
}

TEST_F(Quests, ARepeatableQuestHoldsAtItsTargetUntilRewarded) {
    // This reference is used up to the restart; after it the quest is looked up again through
    // quests().
    quest_sub& q = quests().quest_sub_arr[2];
    quests().btn_quest_sub_reward(2);  // not full: nothing
    EXPECT_EQ(q.level, 0);
    // The last three calls come after the target is reached and must be dropped, not carried into
    // the next level.
    for (int32_t i = 0; i < q.max + 3; ++i) quests().quest_sub_plus(2);
    EXPECT_EQ(q.now, q.max);
    EXPECT_TRUE(badge());
    ASSERT_TRUE(q.text_gage);
    const std::string full = q.text_gage->GetComponent<eng::Text>()->text;
    EXPECT_EQ(full, std::to_string(q.max) + "/" + std::to_string(q.max));
    run.restart();  // saved at once
    EXPECT_EQ(quests().quest_sub_arr[2].now, quests().quest_sub_arr[2].max);
    EXPECT_TRUE(badge());
    // Taking the reward raises the level and empties the counter, which also puts the badge out.
    // The second restart shows that both were saved.
    quests().btn_quest_sub_reward(2);
    EXPECT_FALSE(badge());
    EXPECT_EQ(quests().quest_sub_arr[2].level, 1);
    run.restart();
    EXPECT_EQ(quests().quest_sub_arr[2].level, 1);
    EXPECT_EQ(quests().quest_sub_arr[2].now, 0);
}

TEST_F(Quests, TheTabsShowOnePageAtATime) {
    // Page 0 shows entries 0 and 2 of tab_arr, and another page shows 1 and 3, so 5 acts like 1.
    // Page 0 comes second in the list so that it has to undo page 1.
    for (const int32_t page : {1, 0, 5}) {
        quests().tab_quest(page);
        const bool first = page == 0;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(quests().tab_arr[i]) << i;
            EXPECT_EQ(quests().tab_arr[i]->active_self(), (i % 2 == 0) == first) << page << i;
        }
    }
}

// A bank amount confirmed counts for quest 24; the field's deeds are walked in
// quest_deeds_test.cpp.
TEST_F(Quests, ConfirmingABankAmountCounts) {
    // Enters 5 out of 50 gold. The confirmation both moves the 5 into the savings and counts once,
    // whatever the amount.
    world().gold = 50;
    world().btn_enter_num(0);
    world().btn_num(5);
    world().ok_enter_num();
    EXPECT_EQ(quests().quest_arr[24].achievement_ing, 1);
    EXPECT_EQ(world().savings, 5);
}

}  // namespace
}  // namespace game
