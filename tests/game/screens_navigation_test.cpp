// Opening and closing the numbered screens over the game's own scene: which screens show
// together, which close together, the sounds and haptic requests of the sound variants,
// the sub-panels, the HUD mode sets, the help tabs and the talk targets.

#include <map>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

using test::ScreensTest;
using Screens = std::set<int>;

// What each number shows when it opens; any number not listed shows itself alone.
const std::map<int, Screens> companions = {
    {7, {7, 15}},   {8, {8, 15}},   {10, {10, 15}}, {22, {22, 15}}, {14, {14, 15, 16}},
    {15, {15, 16}}, {17, {17, 14}}, {18, {44}},     {23, {}},
};

Screens opened_by(int a) {
    const auto it = companions.find(a);
    return it == companions.end() ? Screens{a} : it->second;
}

TEST_F(ScreensTest, TheSceneHoldsEveryScreen) {
    ASSERT_GE(world().ui_arr.size(), 49u);
    std::set<const eng::Object*> distinct;
    for (const auto& screen : world().ui_arr) {
        ASSERT_TRUE(screen);
        distinct.insert(screen.get());
    }
    EXPECT_EQ(distinct.size(), world().ui_arr.size());
    EXPECT_EQ(world().ui_arr_sub.size(), 17u);
    EXPECT_EQ(world().sound_menu.size(), 19u);
}

TEST_F(ScreensTest, EveryWordOnTheScreensAndEffectsIsATerm) {
    int terms = 0;
    for (const char* root : {"/ScreenUI", "/EffectUI"}) {
        run.engine().scene()->for_each_object([&](eng::Object& o) {
            const eng::Localize* word = o.GetComponent<eng::Localize>();
            if (!word || o.path().rfind(root, 0) != 0) return;
            ++terms;
            EXPECT_TRUE(run.engine().localization().has(word->term))
                << o.path() << ": " << word->term;
        });
    }
    EXPECT_GT(terms, 100);
}

TEST_F(ScreensTest, EachNumberShowsItsRowAndClosesTheOthersFirst) {
    for (int a = 0; a < 49; ++a) {
        world().ui_clear();
        world().ui_enter(9);
        world().ui_enter(a);
        Screens expected = opened_by(a);
        if (a < 2) expected.insert(9);  // the overlays open over what is shown
        EXPECT_EQ(shown(), expected) << "screen " << a;
    }
}

TEST_F(ScreensTest, ClosingANumberTakesItsCompanionsAlong) {
    const std::map<int, Screens> closes = {
        {14, {14, 15, 16}}, {15, {14, 15, 16}}, {16, {14, 15, 16}}, {17, {14, 15, 16, 17}},
        {7, {7, 15}},       {8, {8, 15}},       {10, {10, 15}},     {22, {15, 22}},
    };
    for (int a = 0; a < 49; ++a) {
        for (const auto& screen : world().ui_arr) screen->SetActive(true);
        world().ui_exit(a);
        const auto it = closes.find(a);
        const Screens hidden = it == closes.end() ? Screens{a} : it->second;
        Screens expected;
        for (int i = 0; i < static_cast<int>(world().ui_arr.size()); ++i)
            if (!hidden.count(i)) expected.insert(i);
        EXPECT_EQ(shown(), expected) << "screen " << a;
    }
}

TEST_F(ScreensTest, ClosingTheSettingsByNumberLeavesTheSettingsPage) {
    world().ui_enter(18);
    world().ui_exit(18);
    EXPECT_EQ(shown(), Screens{44});
}

TEST_F(ScreensTest, EveryChangeOfAScreensFlagIsTracedOnce) {
    world().ui_enter(7);
    world().ui_enter(7);  // closes both, then shows both again
    world().ui_exit(9);   // already hidden: no change
    std::vector<std::pair<int, bool>> changes;
    for (const auto& e : events("screen")) changes.emplace_back(e["index"], e["shown"]);
    const std::vector<std::pair<int, bool>> expected = {{7, true},   {15, true}, {7, false},
                                                        {15, false}, {7, true},  {15, true}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(world().ui_navi, 1);
}

TEST_F(ScreensTest, ClearingLeavesSubPanelsAndHelpPagesAlone) {
    world().ui_enter(12);
    world().ui_sub_enter(3);
    world().ui_clear();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(world().ui_arr_sub[3]->active_self());
    EXPECT_TRUE(world().help_tab[0]->active_self());
}

TEST_F(ScreensTest, AnUnknownNumberChangesNothing) {
    world().ui_enter(12);
    mark();
    for (int a : {-1, 49, 1000}) {
        world().ui_enter(a);
        world().ui_exit(a);
        world().ui_enter_with_sound(a);
        world().ui_exit_with_sound(a);
        world().ui_sub_enter(a);
        world().btn_help_tab(a);
        world().sound_play(a);
    }
    EXPECT_EQ(shown(), Screens{12});
    EXPECT_TRUE(events("sound").empty());
    EXPECT_EQ(haptics(), 0);
    EXPECT_FALSE(events("log").empty());
}

TEST_F(ScreensTest, TheSoundVariantsBuzzAndPlayTheirMenuSound) {
    struct Case {
        void (world_stats::*op)(int32_t);
        int screen;
        int sound;
        int haptic;
    };
    const Case cases[] = {
        {&world_stats::ui_enter_with_sound, 9, 0, 1}, {&world_stats::ui_enter_with_talk, 9, 3, 1},
        {&world_stats::ui_exit_with_sound, 9, 1, 1},  {&world_stats::ui_exit_with_sound, 26, 1, 1},
        {&world_stats::ui_exit_with_sound, 27, 1, 0}, {&world_stats::ui_exit_with_sound, 28, 1, 0},
    };
    for (const Case& c : cases) {
        world().ui_enter(c.screen);
        mark();
        (world().*c.op)(c.screen);
        EXPECT_EQ(sounds("menu"), std::vector<int>{c.sound}) << c.screen;
        EXPECT_EQ(haptics(), c.haptic) << c.screen;
    }
}

TEST_F(ScreensTest, SubPanelsShowOneAtATime) {
    for (int a : {0, 8, 16}) {
        world().ui_sub_enter(a);
        for (int i = 0; i < static_cast<int>(world().ui_arr_sub.size()); ++i)
            EXPECT_EQ(world().ui_arr_sub[i]->active_self(), i == a) << a << " " << i;
    }
}

TEST_F(ScreensTest, HelpTabsShowTheirPageAndLookWithATapSound) {
    world().btn_help_tab(2);
    for (size_t i = 0; i < world().help_tab.size(); ++i) {
        EXPECT_EQ(world().help_tab[i]->active_self(), i == 2);
        EXPECT_EQ(world().help_tab_btn[i]->active_self(), i == 2);
    }
    EXPECT_EQ(sounds("menu"), std::vector<int>{2});
}

TEST_F(ScreensTest, HudModeSetsSwitchByButton) {
    eng::Scene& scene = *run.engine().scene();
    world().interface_arr = {&scene.CreateObject("set0"), &scene.CreateObject("set1"),
                             &scene.CreateObject("set2")};
    const auto sets = [&] {
        std::vector<bool> out;
        for (const auto& set : world().interface_arr) out.push_back(set->active_self());
        return out;
    };
    world().interface_btn(0);
    EXPECT_EQ(sets(), (std::vector<bool>{false, true, false}));
    world().interface_btn(1);
    EXPECT_EQ(sets(), (std::vector<bool>{false, false, true}));
    world().interface_btn(3);
    EXPECT_EQ(sets(), (std::vector<bool>{false, false, true}));
    world().ui_enter(9);
    world().interface_btn(2);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(sets(), (std::vector<bool>{false, false, true}));
}

TEST_F(ScreensTest, TalkTargetsOpenTheirScreens) {
    struct Row {
        const char* name;
        int screen;
        int sub_panel;
    };
    const Row rows[] = {
        {"01_buyer_h2", 17, -1},         {"02_sot_h2", 5, -1},
        {"box_machine_zombie", 15, -1},  {"04_bank_h", 6, -1},
        {"05_gamble_h", 9, -1},          {"06_pub_h", 4, -1},
        {"10_store_h", 7, -1},           {"12_store2_h", 22, -1},
        {"07_stall_h2", 8, -1},          {"09_masic_h2", 10, -1},
        {"icon_in_sleep", 12, 0},        {"11_trade_quest", 12, 1},
        {"npc_20_quest", 12, 2},         {"npc_21_quest", 12, 3},
        {"npc_26_quest", 12, 4},         {"npc_29_quest", 12, 5},
        {"npc_59_quest", 12, 6},         {"01_exchanger", 12, 7},
        {"repair_gold_col", 35, 8},      {"repair_drug_col", 35, 9},
        {"repair_ZHP_col", 35, 10},      {"npc_33_buyfood", 12, 11},
        {"npc_60_quest", 12, 12},        {"npc_34_buydrug", 12, 13},
        {"npc_35_battle", 12, 14},       {"npc_36_buyfeiji", 12, 15},
        {"npc_37_buyfeiji01", 12, 16},   {"box_machine_help", 26, -1},
        {"box_machine_gold", 27, -1},    {"box_machine_drug", 28, -1},
        {"box_machine_vaccine", 30, -1},
    };
    EXPECT_EQ(world().talk_target_arr.size(), std::size(rows));
    for (const Row& r : rows) {
        const talk_target* t = world().talk_target_of(r.name);
        ASSERT_TRUE(t) << r.name;
        EXPECT_EQ(t->screen, r.screen) << r.name;
        EXPECT_EQ(t->sub_panel, r.sub_panel) << r.name;
        EXPECT_EQ(t->from_tutorial, std::string(r.name) == "box_machine_zombie" ? 6 : 0) << r.name;
        // The hero meets them by their name and tag.
        bool met = false;
        run.engine().scene()->for_each_object(
            [&](eng::Object& o) { met = met || (o.name() == r.name && o.tag() == "npc"); });
        EXPECT_TRUE(met) << r.name << " stands nowhere in the town";
    }
    EXPECT_EQ(world().talk_target_of("npc_99_nobody"), nullptr);
}

TEST_F(ScreensTest, TalkScreensAbove25AndTheZombieMachineOpenWithTheScreenSound) {
    for (const auto& [screen, sound] :
         std::map<int, int>{{26, 0}, {30, 0}, {15, 0}, {25, 3}, {12, 3}, {4, 3}}) {
        mark();
        world().enter_talk_screen(screen);
        EXPECT_EQ(sounds("menu"), std::vector<int>{sound}) << screen;
        EXPECT_EQ(shown(), opened_by(screen)) << screen;
    }
}

}  // namespace
}  // namespace game
