// The one-second clock: what a body tick does to the hero, the zombie, the attack bonus
// and the machines, where each happens, how often the clock ticks and what keeps counting
// while the day stands still.

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

constexpr int frames_per_tick = 61;  // a frame, then a second

class ClockTick : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    bool health_rising_shown() { return world().gage_up.at(0)->active_self(); }
    test::GameRun run;
};

TEST_F(ClockTick, HealthRestsAtHomeHoldsInShelterAndDrainsInTheField) {
    struct Case {
        int32_t area;
        float before, after;
        bool rising;
    };
    const Case cases[] = {
        {22, 50, 51.8f, true},   {20, 50, 50, false},  {21, 50, 50, false}, {0, 50, 49.72f, false},
        {4, 0.6f, 0.32f, false}, {12, 0.1f, 0, false}, {7, 0, 0, false},    {3, -1, 0, false},
    };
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
    world().zombie_stats[0] = 8;
    world().time_status_value();
    EXPECT_FLOAT_EQ(world().zombie_food, 49.97f);
    EXPECT_FLOAT_EQ(world().zombie_water, 49.955f);
}

TEST_F(ClockTick, RepairedMachinesPayAtTheirLevel) {
    const auto& machines = run.tables().machine_arr;
    world().machine_level = {3, 5, 0};
    world().generator = 500;  // below its bound
    const int64_t gold = world().gold;
    const int32_t drug = world().drug;
    const float generator = world().generator;
    world().time_status_value();
    EXPECT_EQ(world().gold, gold) << "broken machines make nothing";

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

TEST_F(ClockTick, TicksComeOncePerSecondAndAFrame) {
    world().playerGPS = 0;
    world().player_HP = 100;
    const auto frames_to_next_tick = [&] {
        const float before = world().player_HP;
        for (int n = 1; n <= 2 * frames_per_tick; ++n) {
            run.frames(1);
            if (world().player_HP != before) return n;
        }
        return 0;
    };
    frames_to_next_tick();
    EXPECT_EQ(frames_to_next_tick(), frames_per_tick);
    EXPECT_EQ(frames_to_next_tick(), frames_per_tick);
    EXPECT_NEAR(world().player_HP, 100 - 3 * 0.28f, 1e-4);
}

TEST_F(ClockTick, AStoppedDayStillCountsDownTheAdvertisementDelay) {
    world().time_onoff = false;
    world().playerGPS = 0;
    world().player_HP = 100;
    world().ADdelay = 100;
    world().ADdelay_onoff = 1;
    const eng::Vec3 marker = world().time_dot[0]->position();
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
    w.watchadbtn.clear();
    for (const char* name : {"fever_offer", "auto_offer", "free_coins"}) {
        eng::Object& button = run.engine().scene()->CreateObject(name);
        button.SetActive(false);
        w.watchadbtn.push_back(&button);
    }
    w.coins_time = 1;
    run.frames(60);
    EXPECT_EQ(w.coins_time, 0);
    EXPECT_FALSE(w.watchadbtn[2]->active_self());
    run.frames(60);
    EXPECT_TRUE(w.watchadbtn[2]->active_self());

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
