// The main scene's start-up over the game's own data: a new install, the order of the
// steps, and a restart that brings back what was saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/game_script.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

TEST(WorldStartup, AMissingRegistryEntryIsNamedAndTheGameDoesNotStart) {
    struct Case {
        const char* entry;
        void (*clear)(GameScript&);
    };
    const Case cases[] = {
        {"_player", [](GameScript& g) { g._player = nullptr; }},
        {"_player_stats", [](GameScript& g) { g._player_stats = nullptr; }},
        {"_all_stats", [](GameScript& g) { g._all_stats = nullptr; }},
        {"_inven_stats", [](GameScript& g) { g._inven_stats = nullptr; }},
        {"_quest", [](GameScript& g) { g._quest = nullptr; }},
        {"_tuto", [](GameScript& g) { g._tuto = nullptr; }},
        {"_battle", [](GameScript& g) { g._battle = nullptr; }},
        {"_store_stats", [](GameScript& g) { g._store_stats = nullptr; }},
    };
    for (const Case& c : cases) {
        test::GameRun run;
        const int64_t since = run.start_changed([&] { c.clear(run.find<GameScript>()); });
        const std::string named =
            std::string("world_stats: the registry's ") + c.entry + " is not set";
        EXPECT_EQ(run.logs_with(since, named), 1) << c.entry;
        EXPECT_EQ(run.world().day, 0) << c.entry << ": the start-up ran";
        EXPECT_FALSE(run.world().IsRunning("time_status")) << c.entry;
    }
}

TEST(WorldStartup, AFreshInstallStartsTheNewGame) {
    test::GameRun run;
    run.start();
    const world_stats& w = run.world();
    EXPECT_EQ(w.gold, 11000);
    EXPECT_EQ(w.dia, 30);
    EXPECT_EQ(w.drug, 90);
    EXPECT_EQ(w.savings, 0);
    EXPECT_EQ(w.day, 1);  // day 0 stored, and every start begins a new day
    EXPECT_EQ(w.Interval, 0);
    EXPECT_FLOAT_EQ(w.player_HP, 120);
    EXPECT_FLOAT_EQ(w.generator, 1000);
    EXPECT_FLOAT_EQ(w.zombie_food, 100);
    EXPECT_FLOAT_EQ(w.zombie_water, 100);
    EXPECT_EQ(w.zombie_stats, (std::array<int32_t, 2>{6, 0}));
    EXPECT_EQ(w.zombie_change_ing, 0);
    EXPECT_EQ(w.use_cart, 0);
    EXPECT_EQ(w.buy_pocket_sheet_data, 0);
    EXPECT_EQ(w.machine_level, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(w.coins_time, 179);  // 180, and the count-down's first second counts at once

    const all_stats& t = run.tables();
    for (size_t c = 0; c < t.cart_arr.size(); ++c) EXPECT_EQ(t.cart_arr[c].get, c == 0 ? 1 : 0);
    for (const zombie_group& g : t.zombie_group_arr)
        for (const game::zombie_stats& form : g.zombie_group_arr) EXPECT_EQ(form.open, 0);

    const inven_stats& s = run.slots();
    for (const inven& slot : s.inven_arr) EXPECT_EQ(slot.stats, 0);
    EXPECT_EQ(s.pocket_arr[0].stats, 1);
    EXPECT_EQ(s.pocket_arr[0].item, 1);
    EXPECT_EQ(s.pocket_arr[1].stats, 1);
    EXPECT_EQ(s.pocket_arr[1].item, 6);
    for (size_t i = 2; i < s.pocket_arr.size(); ++i) EXPECT_EQ(s.pocket_arr[i].stats, 0);

    EXPECT_EQ(run.hero().player_level, 1);
    EXPECT_EQ(run.hero().level_point, 0);
    EXPECT_EQ(run.tutorial().repair_machine, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(singletone::Instance().On_tutorial, 0);
    // What the start-up writes back: the day, the coins as the highest count so far, and the
    // met forms at their full lengths.
    EXPECT_EQ(run.store().text(keys::Day), "1");
    EXPECT_EQ(run.store().text(keys::MaxGold), "11000");
    EXPECT_EQ(run.store().text(keys::Zombie5_open), "0,0,0,0,0,0,0,0");
}

struct LocksCase {
    const char* name;
    bool unlock, tujian;
};

class WorldStartupLocks : public ::testing::TestWithParam<LocksCase> {};

// The way out of the house and the diary button open as the tutorial reaches them; what it
// stored decides them at every start.
TEST_P(WorldStartupLocks, TheStoredKeysOpenTheWayOutAndTheDiary) {
    const LocksCase& c = GetParam();
    test::GameRun run;
    if (c.unlock) run.store().set(keys::unlock, 1);
    if (c.tujian) run.store().set(keys::tujian, 1);
    run.store().save();
    run.start();
    const world_stats& w = run.world();
    EXPECT_EQ(w.locks->active_self(), !c.unlock);
    EXPECT_EQ(w.gooutGo->active_self(), c.unlock);
    EXPECT_EQ(w.tujianGo->active_self(), c.tujian);
}

INSTANTIATE_TEST_SUITE_P(Keys, WorldStartupLocks,
                         ::testing::Values(LocksCase{"NewGame", false, false},
                                           LocksCase{"DiaryMet", false, true},
                                           LocksCase{"Unlocked", true, true},
                                           LocksCase{"UnlockedOnly", true, false}),
                         [](const ::testing::TestParamInfo<LocksCase>& p) { return p.param.name; });

TEST(WorldStartup, EachStepWaitsForTheEndOfTheFrameBefore) {
    test::GameRun run;
    SaveStore store = run.store();
    store.set(keys::Day, 4);
    store.set(keys::Player_HP, 50.0f);
    run.load_main();
    EXPECT_EQ(run.world().day, 0);
    run.frames(1);  // step 0 at the first frame's start, step 1 at its end
    EXPECT_EQ(run.world().day, 4);
    EXPECT_FLOAT_EQ(run.world().player_HP, 50);
    run.frames(2);  // steps 2 and 3 at the ends of frames 2 and 3
    EXPECT_EQ(run.world().day, 5);
    run.world().coins_time = 7;
    run.frames(1);  // step 4 restarts the free-coins count at 180, which counts at once
    EXPECT_EQ(run.world().coins_time, 179);
    EXPECT_FLOAT_EQ(run.world().player_HP, 50);  // the clock has not ticked yet
    run.frames(1);                               // its first tick: a second of rest at home
    EXPECT_FLOAT_EQ(run.world().player_HP, 51.8f);
    run.frames(10);  // and the routine is over: nothing runs twice
    EXPECT_EQ(run.world().day, 5);
}

TEST(WorldStartup, TheRegistryReachesEveryCentralComponent) {
    test::GameRun run;
    run.load_main();
    ASSERT_TRUE(h::script);
    EXPECT_EQ(h::script->_world.get(), &run.world());
    EXPECT_EQ(h::script->_all_stats.get(), &run.tables());
    EXPECT_EQ(h::script->_inven_stats.get(), &run.slots());
    EXPECT_EQ(h::script->_player_stats.get(), &run.hero());
    EXPECT_EQ(h::script->_quest.get(), &run.quests());
    EXPECT_EQ(h::script->_tuto.get(), &run.tutorial());
    EXPECT_TRUE(h::script->_player);
    EXPECT_TRUE(h::script->_store_stats);
    run.engine().load_scene("none");
    EXPECT_FALSE(h::script);  // gone with the main scene
}

TEST(WorldStartup, ARestartBringsBackEverythingSaved) {
    test::GameRun run;
    run.start();
    world_stats& w = run.world();
    w.savings = 3'000'000'000;
    w.guem_ri_data = {0.5f, -0.25f, 1, 2, 3, 4, 5, 6};
    w.player_HP = 64.5f;
    w.generator = 420;
    w.zombie_food = 33.33f;
    w.zombie_water = 12.5f;
    w.zombie_stats = {3, 11};
    w.machine_level = {2, 1, 4};
    w.use_cart = 2;
    w.vaccine_playAD = 1;
    all_stats& t = run.tables();
    t.cart_arr[2].get = 1;
    t.machine_arr[1].item0_now = 7;
    t.machine_arr[2].item1_now = 9;
    t.zombie_group_arr[3].zombie_group_arr[15].open = 1;
    t.zombie_group_arr[4].zombie_group_arr[7].open = 1;
    t.zombie_group_arr[5].zombie_group_arr[0].open = 1;
    inven_stats& s = run.slots();
    s.inven_arr[29].stats = 1;
    s.inven_arr[29].item = 44;
    s.inven_arr[29].item_num = 123;
    s.pocket_arr[25].stats = 1;
    s.pocket_arr[25].item = 29;
    player_stats& p = run.hero();
    p.player_arr[1].player_skilllevel = 4;
    p.player_arr[2].player_skillexp = 5.7f;
    p.level_point = 13;
    p.player_level = 9;
    p.player_exp = 2.5f;
    quest_stats& q = run.quests();
    q.quest_arr[29].stats = 1;
    q.quest_arr[29].achievement_ing = 5;
    q.quest_sub_arr[23].level = 50;
    q.quest_sub_arr[0].now = 17;
    run.tutorial().repair_machine = {1, 0, 1};
    w.Save_invendata();
    w.Save_poketdata();
    w.Save_playerdata();
    w.Save_questdata();
    w.Save_machinedata();
    w.Save_zombiedata();
    w.Save_playerhelthdata();
    w.Save_zombie_changing();
    w.Save_systemdata();
    q.Save_questdata_sub();
    run.tutorial().save_repair_machine();

    run.open();
    run.load_main();
    run.frames(2);  // steps 0 to 2: everything is loaded, the new day has not begun
    EXPECT_EQ(run.world().guem_ri_data, (std::array<float, 8>{0.5f, -0.25f, 1, 2, 3, 4, 5, 6}));
    // Read before step 4, whose tutorial check feeds her while the tutorial runs.
    EXPECT_FLOAT_EQ(run.world().zombie_food, 33.33f);
    EXPECT_FLOAT_EQ(run.world().zombie_water, 12.5f);
    run.frames(2);  // steps 3 and 4
    const world_stats& r = run.world();
    EXPECT_EQ(r.day, 2);
    // The new day's bank result: the history ages, and savings over the limit repeat the
    // newest result and stay as they are.
    EXPECT_EQ(r.savings, 3'000'000'000);
    EXPECT_EQ(r.guem_ri_data, (std::array<float, 8>{0.5f, -0.25f, 0.5f, -0.25f, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(r.player_HP, 64.5f);
    EXPECT_FLOAT_EQ(r.generator, 420);
    EXPECT_EQ(r.zombie_stats, (std::array<int32_t, 2>{3, 11}));
    EXPECT_EQ(r.machine_level, (std::array<int32_t, 3>{2, 1, 4}));
    EXPECT_EQ(r.use_cart, 2);
    EXPECT_EQ(r.vaccine_playAD, 1);
    const all_stats& rt = run.tables();
    EXPECT_EQ(rt.cart_arr[2].get, 1);
    EXPECT_EQ(rt.machine_arr[1].item0_now, 7);
    EXPECT_EQ(rt.machine_arr[2].item1_now, 9);
    EXPECT_EQ(rt.zombie_group_arr[3].zombie_group_arr[15].open, 1);
    EXPECT_EQ(rt.zombie_group_arr[4].zombie_group_arr[7].open, 1);
    EXPECT_EQ(rt.zombie_group_arr[5].zombie_group_arr[0].open, 1);
    EXPECT_EQ(run.slots().inven_arr[29].item, 44);
    EXPECT_EQ(run.slots().inven_arr[29].item_num, 123);
    EXPECT_EQ(run.slots().pocket_arr[25].item, 29);
    EXPECT_EQ(run.slots().pocket_arr[25].stats, 1);
    EXPECT_EQ(run.hero().player_arr[1].player_skilllevel, 4);
    EXPECT_FLOAT_EQ(run.hero().player_arr[2].player_skillexp, 5.7f);
    EXPECT_EQ(run.hero().level_point, 13);
    EXPECT_EQ(run.hero().player_level, 9);
    EXPECT_FLOAT_EQ(run.hero().player_exp, 2.5f);
    EXPECT_EQ(run.quests().quest_arr[29].stats, 1);
    EXPECT_EQ(run.quests().quest_arr[29].achievement_ing, 5);
    EXPECT_EQ(run.quests().quest_sub_arr[23].level, 50);
    EXPECT_EQ(run.quests().quest_sub_arr[0].now, 17);
    EXPECT_EQ(run.tutorial().repair_machine, (std::array<int32_t, 3>{1, 0, 1}));
}

}  // namespace
}  // namespace game
