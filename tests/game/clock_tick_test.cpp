// The one-second clock: what a body tick does to the hero, the zombie, the attack bonus
// and the machines, where each happens, how often the clock ticks and what keeps counting
// while the day stands still.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"
#include "game/core/ids.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Frames from one body tick to the next; TicksComeOncePerSecondAndAFrame measures it. The free
// coins countdown further down steps every 60 frames and must not use this constant.
constexpr int frames_per_tick = 61;  // a frame, then a second

class ClockTick : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    bool health_rising_shown() { return world().gage_up.at(0)->active_self(); }
    test::GameRun run;
};

// One tick at home adds 1.8 and one in the field takes 0.28, so 50 becomes 51.8 or 49.72; the
// street and the shelter change nothing. Health never ends below zero: 0.1 in the field gives 0
// and not -0.18, and a value that is already -1 is brought up to 0.
TEST_F(ClockTick, HealthRestsAtHomeHoldsInShelterAndDrainsInTheField) {
    struct Case {
        int32_t area;
        float before, after;
        bool rising;
    };
    const Case cases[] = {
        {area::home, 50, 51.8f, true},           {area::town_street, 50, 50, false},
        {area::shelter, 50, 50, false},          {area::first_field, 50, 49.72f, false},
        {area::quiet_field, 0.6f, 0.32f, false}, {area::last_field, 0.1f, 0, false},
        {area::first_field, 0, 0, false},        {area::last_field, -1, 0, false},
    };
    // The tick is called directly, without running frames, so each case sees exactly one body tick
    // and the marker does not matter.
    for (const Case& c : cases) {
        world().playerGPS = c.area;
        world().player_HP = c.before;
        world().time_status_value();
        EXPECT_FLOAT_EQ(world().player_HP, c.after) << "area " << c.area << " from " << c.before;
        EXPECT_EQ(health_rising_shown(), c.rising) << "area " << c.area;
    }
}

TEST_F(ClockTick, TheZombieEatsAndDrinksUnlessDead) {
    world().zombie_food = 50;
    world().zombie_water = 50;
    world().time_status_value();
    EXPECT_FLOAT_EQ(world().zombie_food, 49.97f);
    EXPECT_FLOAT_EQ(world().zombie_water, 49.955f);
    // State 8 in the first slot is the dead zombie. The second tick must leave both values where
    // the first put them, after its loss of 0.03 food and 0.045 water.
    world().zombie_stats[0] = 8;
    world().time_status_value();
    EXPECT_FLOAT_EQ(world().zombie_food, 49.97f);
    EXPECT_FLOAT_EQ(world().zombie_water, 49.955f);
}

TEST_F(ClockTick, RepairedMachinesPayAtTheirLevel) {
    const auto& machines = run.tables().machine_arr;
    // A level is an index into that machine's `num` table, so level 3 pays `num[3]`. The third
    // machine makes 1 generator unit at level 0, which means that level 0 still produces once the
    // machine is repaired.
    world().machine_level = {3, 5, 0};
    world().generator = 500;  // below its bound
    const int64_t gold = world().gold;
    const int32_t drug = world().drug;
    const float generator = world().generator;
    world().time_status_value();
    EXPECT_EQ(world().gold, gold) << "broken machines make nothing";

    // The first and third machines work and the second does not, so gold and generator rise while
    // the drug count must stay. The next block turns this round and checks the second machine
    // alone.
    run.tutorial().repair_machine = {1, 0, 1};
    world().time_status_value();
    EXPECT_EQ(world().gold, gold + machines[0].num[3]);
    EXPECT_EQ(world().drug, drug);
    EXPECT_FLOAT_EQ(world().generator, generator + 1);
    EXPECT_EQ(run.store().long_integer(keys::PlayerGold), world().gold) << "and it is stored";

    run.tutorial().repair_machine = {0, 1, 0};
    world().time_status_value();
    EXPECT_EQ(world().drug, drug + machines[1].num[5]);
}

TEST_F(ClockTick, TheAttackBonusCountsDownWhileOn) {
    player_stats& hero = run.hero();
    hero.atk_plustime = 30;
    world().time_status_value();
    EXPECT_EQ(hero.atk_plustime, 30);
    // The switch decides, not the remaining time: 30 stays 30 through the first tick and drops to
    // 29 only once the bonus is on.
    hero.atk_plus_onoff = 1;
    world().time_status_value();
    EXPECT_EQ(hero.atk_plustime, 29);
}

TEST_F(ClockTick, ATickSavesTheBankAndTheMoney) {
    world().savings = 4321;
    world().dia = 12;
    world().time_status_value();
    EXPECT_EQ(run.store().long_integer(keys::Savings), 4321);
    EXPECT_EQ(run.store().integer(keys::PlayerDia), 12);
}

// Each entry is sealed with a fresh nonce when written, so its stored form tells whether a
// tick wrote it again.
TEST_F(ClockTick, ATickRewritesOnlyTheEntriesThatChanged) {
    const TextKey* watched[] = {&keys::Savings, &keys::PlayerGold, &keys::PlayerDia,
                                &keys::PlayerDrug, &keys::Atk_plustime};
    // Reads the sealed text straight from the prefs. Going through the store would give the plain
    // value, which looks the same whether or not the entry was written again.
    const auto sealed = [&] {
        std::vector<std::string> out;
        for (const TextKey* key : watched)
            out.push_back(
                run.engine().prefs().GetString(run.engine().secure_prefs().stored_key(key->name)));
        return out;
    };
    struct Case {
        const char* change;
        void (*apply)(world_stats&);
        // This follows the order of `watched`, so a key inserted there shifts these numbers. The
        // last two keys are never expected to change and catch needless writes.
        int rewritten;  // index into `watched`, -1 for none
    };
    const Case cases[] = {
        {"nothing", [](world_stats&) {}, -1},
        {"savings", [](world_stats& w) { w.savings += 5; }, 0},
        {"gold", [](world_stats& w) { w.gold += 7; }, 1},
        {"diamonds", [](world_stats& w) { w.dia += 1; }, 2},
        {"nothing again", [](world_stats&) {}, -1},
    };
    world().playerGPS =
        area::town_street;  // no drain, no rest: the hero's health is not in these entries
    // A first tick before the cases writes whatever the start of the run left unsaved. Otherwise
    // the "nothing" case could see writes that it did not cause.
    world().time_status_value();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::vector<std::string> before = sealed();
        c.apply(world());
        world().time_status_value();
        const std::vector<std::string> after = sealed();
        // Compares two truth values: an entry must differ exactly when it is the one named by the
        // case. With -1 no index matches, so all entries must be unchanged.
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(before[i] != after[i], static_cast<int>(i) == c.rewritten)
                << watched[i]->name;
    }
    // Copied before the reopening, because `world()` is read from the run that open() starts
    // again.
    const int64_t savings = world().savings;
    const int64_t gold = world().gold;
    run.open();  // drops whatever was not made durable
    EXPECT_EQ(run.store().long_integer(keys::Savings), savings);
    EXPECT_EQ(run.store().long_integer(keys::PlayerGold), gold);
}

TEST_F(ClockTick, TicksComeOncePerSecondAndAFrame) {
    world().playerGPS = area::first_field;
    world().player_HP = 100;
    // Counts frames until health changes, which in the field marks a body tick. It gives up after
    // two periods and returns 0, so a stopped clock fails the comparison instead of hanging the
    // test.
    const auto frames_to_next_tick = [&] {
        const float before = world().player_HP;
        for (int n = 1; n <= 2 * frames_per_tick; ++n) {
            run.frames(1);
            if (world().player_HP != before) return n;
        }
        return 0;
    };
    // The first count is thrown away because it may start part of the way through a period. It
    // ends right on a tick, so the next two measure whole periods. Together the three calls see
    // three ticks, which leaves 100 - 0.84 = 99.16.
    frames_to_next_tick();
    EXPECT_EQ(frames_to_next_tick(), frames_per_tick);
    EXPECT_EQ(frames_to_next_tick(), frames_per_tick);
    EXPECT_NEAR(world().player_HP, 100 - 3 * 0.28f, 1e-4);
}

TEST_F(ClockTick, AStoppedDayStillCountsDownTheAdvertisementDelay) {
    world().time_onoff = false;
    world().playerGPS = area::first_field;
    world().player_HP = 100;
    world().ADdelay = 100;
    world().ADdelay_onoff = 1;
    const eng::Vec3 marker = world().time_dot[0]->position();
    // Three ticks take the delay from 100 to 97, while health and marker stand still because the
    // day is stopped. With its own switch off, the delay holds at 97 too.
    run.frames(frames_per_tick * 3);
    EXPECT_EQ(world().ADdelay, 97);
    EXPECT_FLOAT_EQ(world().player_HP, 100);
    EXPECT_FLOAT_EQ(world().time_dot[0]->position().x, marker.x);

    world().ADdelay_onoff = 0;
    run.frames(frames_per_tick);
    EXPECT_EQ(world().ADdelay, 97);
}

TEST_F(ClockTick, TheFreeCoinsButtonWaitsForTheFeverOffersToGo) {
    world_stats& w = world();
    // Replaces the scene's buttons with three hidden ones. The position in the list matters: 0 and
    // 1 are the offers, 2 is the free coins button.
    w.watchadbtn.clear();
    for (const char* name : {"fever_offer", "auto_offer", "free_coins"}) {
        eng::Object& button = run.engine().scene()->CreateObject(name);
        button.SetActive(false);
        w.watchadbtn.push_back(&button);
    }
    // Reaching 0 does not show the button yet. The countdown uses one step to go from 1 to 0, and
    // the button appears on the step after that.
    w.coins_time = 1;
    run.frames(60);
    EXPECT_EQ(w.coins_time, 0);
    EXPECT_FALSE(w.watchadbtn[2]->active_self());
    run.frames(60);
    EXPECT_TRUE(w.watchadbtn[2]->active_self());

    // An active offer hides the button at the next step and sets the wait to 10. Once the offer is
    // gone, ten steps bring the wait to 0 and an eleventh shows the button again.
    w.watchadbtn[1]->SetActive(true);
    run.frames(60);
    EXPECT_FALSE(w.watchadbtn[2]->active_self());
    EXPECT_EQ(w.coins_time, 10);
    w.watchadbtn[1]->SetActive(false);
    run.frames(60 * 10);
    EXPECT_EQ(w.coins_time, 0);
    EXPECT_FALSE(w.watchadbtn[2]->active_self());
    run.frames(60);
    EXPECT_TRUE(w.watchadbtn[2]->active_self());
}

}  // namespace
}  // namespace game
