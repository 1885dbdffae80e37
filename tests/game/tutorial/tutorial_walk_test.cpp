// The tutorial's check: where its walk stops, which one-time effects it pays on the way, how
// it finishes, and the repairs that complete the machine steps.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localization.hpp"
#include "game/core/ids.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Drives the tutorial of a started game, mostly by setting its done flags and calling
// check_tutorial, then reading the step, coins, medicine, visible objects and stored values. Other
// tests come in through play instead: a repair with material in the inventory, the drink button,
// or a vaccine made in the shop. The flags sit in the tutorial while the current step sits in the
// singletone, and a check brings the second in line with the first. GoogleTest builds a new
// fixture for each test, but the rounds of a loop inside one test share a single run, so a round
// must set again whatever the previous one changed.
class TutorialCheck : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    Tutorial_script& tuto() { return run.tutorial(); }
    world_stats& world() { return run.world(); }
    int32_t step() { return singletone::Instance().On_tutorial; }
    // Marks steps 0 to `upto`, that step included, and leaves later flags as they were:
    // mark_done(2) sets 0, 1 and 2. The current step does not move until a check runs, so callers
    // follow this with check_tutorial.
    void mark_done(int32_t upto) {
        for (int32_t i = 0; i <= upto; ++i)
            tuto().tutorial_arr[static_cast<size_t>(i)].tuto_completed = 1;
    }
    bool finished_screen() { return world().ui_arr.at(screen::tutorial_finished)->active_self(); }
    /// Puts `n` pieces of `source` into inventory slot `slot`.
    void give(size_t slot, int32_t source, int32_t n) {
        // A slot is in use while its stats is 1; the repair test expects 0 once the last piece is
        // taken. Whatever the slot held before is overwritten, not added to.
        inven& s = run.slots().inven_arr[slot];
        s.stats = 1;
        s.item = source;
        s.item_num = n;
    }
    test::GameRun run;
};

TEST_F(TutorialCheck, TheWalkStopsAtTheFirstUndoneStepAndPaysWhatItPasses) {
    struct Case {
        const char* what;
        std::array<int32_t, 8> done;
        int32_t standing;  // the step before the check
        int64_t coins;
        int32_t medicine;
        int32_t step_after;
        int64_t coins_after;
        int32_t medicine_after;
    };
    // Past the repairs, coins and medicine are raised to a floor, not added to: 3000 and 3 become
    // 15000 and 200, while 20000 and 500 stay. The sale in the last row does add, 20000 + 1000 =
    // 21000. In the second row step 2 is done but step 1 is not, so the walk stays at 1 and pays
    // nothing.
    const Case cases[] = {
        {"nothing done", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 500, 3, 0, 500, 3},
        {"a later step done out of order", {1, 0, 1, 0, 0, 0, 0, 0}, 1, 500, 3, 1, 500, 3},
        {"few coins past the repairs", {1, 1, 1, 1, 0, 0, 0, 0}, 3, 3000, 3, 4, 15000, 200},
        {"many coins past the repairs", {1, 1, 1, 1, 0, 0, 0, 0}, 3, 20000, 500, 4, 20000, 500},
        {"past the sale", {1, 1, 1, 1, 1, 1, 1, 0}, 6, 20000, 500, 7, 21000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All eight flags are written, zeros included, because the run is shared and flags from
        // the previous row would carry the walk too far.
        for (size_t i = 0; i < 8; ++i) tuto().tutorial_arr[i].tuto_completed = c.done[i];
        singletone::Instance().On_tutorial = c.standing;
        world().gold = c.coins;
        world().drug = c.medicine;
        // Both start well below 100, so the full values expected afterwards can only come from the
        // check.
        world().zombie_food = world().zombie_water = 10;
        tuto().check_tutorial();
        EXPECT_EQ(step(), c.step_after);
        EXPECT_EQ(world().gold, c.coins_after);
        EXPECT_EQ(world().drug, c.medicine_after);
        EXPECT_FLOAT_EQ(world().zombie_food, 100);  // never hungry while it runs
        EXPECT_FLOAT_EQ(world().zombie_water, 100);
        EXPECT_TRUE(tuto().tutorial_frame_object->active_self());
        EXPECT_EQ(singletone::Instance().first_time, 0);
        // The step must reach the store too; a check that moved only the singletone would pass the
        // comparison above and fail here.
        EXPECT_EQ(run.store().integer(keys::On_tutorial_v2), c.step_after);
    }
}

// The sale is paid for being passed, with no record that it was paid before, so each check that
// stops at the open last step adds another 1000. Once home_ticket is done as well, the check
// finishes the tutorial and the coins stay where they were.
TEST_F(TutorialCheck, EveryCheckBeforeTheEndPaysTheSaleAgainButTheLastOneDoesNot) {
    mark_done(tutorial_step::junk_sale);
    tuto().check_tutorial();
    // Taken after the first check, which has already paid once, so the sums below measure one
    // further payment.
    const int64_t after_sale = world().gold;
    tuto().check_tutorial();
    EXPECT_EQ(world().gold, after_sale + 1000);
    tuto().tutorial_arr[tutorial_step::home_ticket].tuto_completed = 1;
    tuto().check_tutorial();
    EXPECT_EQ(world().gold, after_sale + 1000);
    EXPECT_EQ(step(), tutorial_step::finished);
}

// Both rounds must end with the same step, flags and stored values; shouldSkipLastTut decides only
// whether the finished screen opens.
TEST_F(TutorialCheck, TheLastStepFinishesWithItsScreenUnlessTheTutorialWasTakenOver) {
    for (const bool taken_over : {false, true}) {
        SCOPED_TRACE(taken_over ? "taken over" : "begun in this run");
        // The first round leaves the finished screen open and first_time at 1. Without these
        // resets the second round would find the first one's results.
        world().ui_clear();
        singletone::Instance().first_time = 0;
        singletone::Instance().On_tutorial = tutorial_step::junk_sale;
        tuto().shouldSkipLastTut = taken_over;
        mark_done(tutorial_step::junk_sale);
        // mark_done never clears a flag, and the first round completed this step, so it is
        // reopened by hand; otherwise the check would run straight past it.
        tuto().tutorial_arr[tutorial_step::home_ticket].tuto_completed = 0;
        tuto().check_tutorial();
        ASSERT_EQ(step(), tutorial_step::home_ticket);
        EXPECT_TRUE(tuto().tuto_7_sign_sub->active_self());
        // Completing the step is enough to finish: no check_tutorial call follows it here.
        tuto().complete_step(tutorial_step::home_ticket);
        EXPECT_EQ(step(), tutorial_step::finished);
        EXPECT_EQ(finished_screen(), !taken_over);
        EXPECT_EQ(singletone::Instance().first_time, 1);
        EXPECT_EQ(run.store().integer(keys::first_time), 1);
        EXPECT_EQ(run.store().integer(keys::On_tutorial_v2), tutorial_step::finished);
        EXPECT_FALSE(tuto().tutorial_frame_object->active_self());
        EXPECT_FALSE(tuto().tuto_7_sign_sub->active_self());
        for (const tutorial& s : tuto().tutorial_arr) EXPECT_FALSE(s.sign_object->active_self());
    }
}

// Unlike the test above, the check starts from an earlier step and finds everything done, so the
// tutorial finishes in the course of the walk. On that route the finished screen opens even with
// shouldSkipLastTut set.
TEST_F(TutorialCheck, AWalkThatReachesTheLastDoneStepFinishesWithItsScreen) {
    tuto().shouldSkipLastTut = true;  // only the last step's own check stays quiet
    mark_done(tutorial_step::home_ticket);
    singletone::Instance().On_tutorial = tutorial_step::coins;
    tuto().check_tutorial();
    EXPECT_EQ(step(), tutorial_step::finished);
    EXPECT_TRUE(finished_screen());
    EXPECT_EQ(singletone::Instance().first_time, 1);
}

TEST_F(TutorialCheck, TheCurrentStepShowsItsGuideAndTheDoneOnesTheirMarks) {
    mark_done(tutorial_step::generator);
    tuto().check_tutorial();
    ASSERT_EQ(step(), tutorial_step::medicine);
    for (size_t q = 0; q < 8; ++q) {
        SCOPED_TRACE(q);
        const tutorial& s = tuto().tutorial_arr[q];
        // With steps 0 and 1 done the current step is 2, so the done marks belong to q = 0 and 1
        // and the guide and sign to q = 2 alone.
        EXPECT_EQ(s.complete_bar->active_self(), q < 2);
        if (q <= 2) {
            EXPECT_EQ(s.tuto_object->active_self(), q == 2);
            EXPECT_EQ(s.sign_object->active_self(), q == 2);
        }
    }
}

// One repair takes one piece from each slot holding the material, not one piece in all: stacks of
// 3 and 1 become 2 and an empty slot, while the stack of another material keeps its 2.
TEST_F(TutorialCheck, ARepairTakesAPieceFromEveryStackOfItsMaterial) {
    struct Case {
        int32_t machine;
        int32_t step;  // that it completes
    };
    // Machine numbers run against the order of the steps: machine 2 completes the generator step,
    // machine 1 the medicine step and machine 0 the coins step.
    for (const Case c : {Case{2, tutorial_step::generator}, Case{1, tutorial_step::medicine},
                         Case{0, tutorial_step::coins}}) {
        SCOPED_TRACE(c.machine);
        const int32_t material =
            tuto().machine_onoff_arr[static_cast<size_t>(c.machine)].material_num;
        give(4, material, 3);
        give(9, material, 1);
        // A neighbouring item number in a third slot, to show that the repair matches the material
        // exactly.
        give(10, material + 1, 2);
        world().ui_enter(screen::repair);
        tuto().btn_repair_machine(c.machine);
        EXPECT_EQ(run.slots().inven_arr[4].item_num, 2);
        EXPECT_EQ(run.slots().inven_arr[9].stats, 0);  // used up
        EXPECT_EQ(run.slots().inven_arr[10].item_num, 2);
        EXPECT_EQ(tuto().repair_machine[static_cast<size_t>(c.machine)], 1);
        EXPECT_EQ(tuto().tutorial_arr[static_cast<size_t>(c.step)].tuto_completed, 1);
        EXPECT_FALSE(world().ui_arr.at(screen::repair)->active_self());
        const machine_onoff& looks = tuto().machine_onoff_arr[static_cast<size_t>(c.machine)];
        EXPECT_FALSE(looks.broken_machine->active_self());
        EXPECT_TRUE(looks.repaired_machine.at(0)->active_self());
    }
    // The store keeps the three machines as one comma-separated text, complete only after all
    // three rounds.
    EXPECT_EQ(run.store().text(keys::Repair_machine), "1,1,1");
}

TEST_F(TutorialCheck, ARepairWithoutItsMaterialChangesNothing) {
    // Machine 2 exists but its material is not in the inventory; -1 and 3 lie just outside the
    // three machines, 0 to 2. All three calls must leave the repairs, the step's flag and the open
    // screen alone.
    for (const int32_t machine : {2, -1, 3}) {
        SCOPED_TRACE(machine);
        world().ui_enter(screen::repair);
        tuto().btn_repair_machine(machine);
        EXPECT_EQ(tuto().repair_machine, (std::array<int32_t, 3>{0, 0, 0}));
        EXPECT_TRUE(world().ui_arr.at(screen::repair)->active_self());
        EXPECT_EQ(tuto().tutorial_arr[tutorial_step::generator].tuto_completed, 0);
    }
}

TEST_F(TutorialCheck, TheDrinkButtonsWayThroughTheFirstStepCountsAsABreak) {
    // The quest's progress is compared with its earlier value, so the test does not depend on what
    // a started game already counts.
    const int32_t before = run.quests().quest_arr[28].achievement_ing;
    world().AddDrinkTuto();
    EXPECT_EQ(step(), tutorial_step::generator);
    EXPECT_EQ(run.quests().quest_arr[28].achievement_ing, before + 1);
}

TEST_F(TutorialCheck, TheDrinkHintGivesWayToTheDrinkButtonAfterThreeSeconds) {
    tuto().AddTuto();
    EXPECT_TRUE(tuto().btnAniGo->active_self());
    EXPECT_FALSE(tuto().playFiger->active_self());
    // At 60 frames a second this is 179 frames, one short of three seconds. The two that follow
    // make 181, so the switch is pinned to within two frames.
    run.frames(60 * 3 - 1);
    EXPECT_FALSE(world().drinkbtn->active_self());
    run.frames(2);
    EXPECT_FALSE(tuto().btnAniGo->active_self());
    EXPECT_TRUE(world().drinkbtn->active_self());
}

TEST_F(TutorialCheck, TheFirstChangeLeadsFromTheVaccineToTheDiary) {
    mark_done(tutorial_step::coins);
    tuto().check_tutorial();
    ASSERT_EQ(step(), tutorial_step::first_change);
    const tutorial& s = tuto().tutorial_arr[tutorial_step::first_change];
    ASSERT_TRUE(s.sign_object->active_self());
    ASSERT_FALSE(s.otherUseObject->active_self());
    // The vaccine is made through the shop's own calls, target first and then make_vaccine,
    // because the signs must change as a result of play and not of a check.
    world().generator = 400;
    store_stats& shops = run.find<store_stats>();
    shops.click_target_vaccine(0);
    shops.make_vaccine();
    ASSERT_EQ(world().zombie_change_ing, 1);
    EXPECT_FALSE(s.sign_object->active_self());
    EXPECT_TRUE(s.otherUseObject->active_self());  // wait for her change
    // With the time at zero the change ends within the next 70 frames. The step then moves to the
    // diary by itself; the test calls no check after the first.
    world().zombie_change_time = 0;
    run.frames(70);
    EXPECT_EQ(world().zombie_change_ing, 0);
    EXPECT_EQ(step(), tutorial_step::diary);
    EXPECT_FALSE(s.otherUseObject->active_self());
    EXPECT_TRUE(world().tujianGo->active_self());
    EXPECT_TRUE(tuto().tutorial_arr[tutorial_step::diary].sign_object->active_self());
}

TEST_F(TutorialCheck, OnlyTheCurrentStepsLineIsHighlightedAndDoneLinesKeepTheirMark) {
    auto lit = [&](size_t i) { return tuto().tutorial_arr[i].current_bar->active_self(); };
    auto ticked = [&](size_t i) { return tuto().tutorial_arr[i].complete_bar->active_self(); };
    // Forward through every step, then back to an earlier one as a fresh load would.
    for (const int32_t current : {0, 1, 2, 5, 7, 3}) {
        SCOPED_TRACE("current step " + std::to_string(current));
        for (int32_t i = 0; i < 8; ++i)
            tuto().tutorial_arr[static_cast<size_t>(i)].tuto_completed = i < current ? 1 : 0;
        tuto().check_tutorial();
        ASSERT_EQ(step(), current);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(lit(i), static_cast<int32_t>(i) == current) << "line " << i;
            if (static_cast<int32_t>(i) < current) {
                EXPECT_TRUE(ticked(i)) << "line " << i;
            }
        }
    }
}

// Looks for each machine's own title inside the tutorial texts that mention it, in every language,
// so renaming a machine in one place only fails here with the language and the term.
TEST_F(TutorialCheck, EachMachineHasOneNameInTheStepsTheGuidesTheRepairsAndItsOwnTitle) {
    struct Machine {
        const char* title;                ///< its own screen's title
        std::vector<const char*> naming;  ///< the tutorial's texts that speak of it
    };
    const Machine machines[] = {
        {"machine_name_0", {"tutorial_title_3", "tutorial_plan_3", "tutorial_repair_gold"}},
        {"machine_name_1", {"tutorial_title_2", "tutorial_plan_2", "tutorial_repair_drug"}},
        {"machine_name_2", {"tutorial_title_1", "tutorial_plan_1", "tutorial_repair_zhp"}},
        {"main_vaccine_title", {"tutorial_plan_4"}},
    };
    auto lower = [](std::string s) {
        // The cast is needed because tolower is undefined for negative values, which the bytes of
        // non-ASCII text can be where char is signed.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    eng::Localization& words = run.engine().localization();
    const std::string before = words.current_language();
    for (const eng::Language& language : eng::Localization::languages()) {
        ASSERT_TRUE(words.SetCurrentLanguage(language.name));
        for (const Machine& m : machines) {
            const std::string name = lower(words.Get(m.title));
            for (const char* term : m.naming)
                EXPECT_NE(lower(words.Get(term)).find(name), std::string::npos)
                    << language.code << ": " << term << " does not say \"" << name << "\"";
        }
    }
    words.SetCurrentLanguage(before);
}

}  // namespace
}  // namespace game
