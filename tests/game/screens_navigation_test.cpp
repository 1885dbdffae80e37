// Opening and closing the numbered screens over the game's own scene: which screens show
// together, which close together, the sounds and haptic requests of the sound variants,
// the sub-panels, the HUD mode sets, the help tabs and the talk targets.

#include <map>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "game/core/ids.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

using test::ScreensTest;
using Screens = std::set<int>;

// What each number shows when it opens; any number not listed shows itself alone.
constexpr int pocket = screen::zombie_machine;  // the pocket beside the counters
constexpr int backdrop = screen::bag_backdrop;
// Some rows do not contain their own number: the settings show the settings page in their place,
// and none shows nothing. The junk shop brings the bag but neither the pocket nor the backdrop,
// although the bag opened by itself brings both.
const std::map<int, Screens> companions = {
    {screen::store, {screen::store, pocket}},
    {screen::stall, {screen::stall, pocket}},
    {screen::magic_store, {screen::magic_store, pocket}},
    {screen::second_store, {screen::second_store, pocket}},
    {screen::bag, {screen::bag, pocket, backdrop}},
    {screen::zombie_machine, {pocket, backdrop}},
    {screen::junk_shop, {screen::junk_shop, screen::bag}},
    {screen::settings, {screen::settings_page}},
    {screen::none, {}},
};

// Gives the full set expected after opening a number on a cleared screen: the gamble screen, which
// has no row, gives just itself, and the store gives itself and the pocket.
Screens opened_by(int a) {
    const auto it = companions.find(a);
    return it == companions.end() ? Screens{a} : it->second;
}

TEST_F(ScreensTest, TheSceneHoldsEveryScreen) {
    ASSERT_GE(world().ui_arr.size(), size_t{screen::count});
    std::set<const eng::Object*> distinct;
    for (const auto& screen : world().ui_arr) {
        ASSERT_TRUE(screen);
        // Two numbers that share one object would leave the set smaller than the array, which the
        // comparison after the loop catches.
        distinct.insert(screen.get());
    }
    EXPECT_EQ(distinct.size(), world().ui_arr.size());
    // The last sub-panel and the last menu sound are named here, so their index plus one must
    // equal the size. Adding an entry behind them means changing these lines too.
    EXPECT_EQ(world().ui_arr_sub.size(), size_t{sub_panel::buy_plane_two} + 1);
    EXPECT_EQ(world().sound_menu.size(), size_t{menu_sound::cookie} + 1);
}

TEST_F(ScreensTest, EveryWordOnTheScreensAndEffectsIsATerm) {
    int terms = 0;
    for (const char* root : {"/ScreenUI", "/EffectUI"}) {
        run.engine().scene()->for_each_object([&](eng::Object& o) {
            const eng::Localize* word = o.GetComponent<eng::Localize>();
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for a path that begins with the root.
            if (!word || o.path().rfind(root, 0) != 0) return;
            ++terms;
            EXPECT_TRUE(run.engine().localization().has(word->term))
                << o.path() << ": " << word->term;
        });
    }
    // Guards against a filter that matches nothing, for example after a root is renamed, where the
    // loop would pass without checking a single word.
    EXPECT_GT(terms, 100);
}

TEST_F(ScreensTest, EachNumberShowsItsRowAndClosesTheOthersFirst) {
    for (int a = 0; a < screen::count; ++a) {
        world().ui_clear();
        // The gamble screen is opened first as a witness: it has to vanish when an ordinary screen
        // opens and stay when an overlay does.
        world().ui_enter(screen::gamble);
        world().ui_enter(a);
        Screens expected = opened_by(a);
        // This relies on the numbering, with the overlays at the keypad's number or below. A new
        // overlay with a higher number would be expected to close the gamble screen. When the
        // number is the gamble screen itself, the set holds it just once.
        if (a <= screen::keypad) expected.insert(screen::gamble);  // the overlays open over it
        EXPECT_EQ(shown(), expected) << "screen " << a;
    }
}

TEST_F(ScreensTest, ClosingANumberTakesItsCompanionsAlong) {
    const Screens bag = {screen::bag, pocket, backdrop};
    // Closing is not the mirror of opening. The pocket alone opens with the backdrop, yet closing
    // either of them takes the bag too, and closing the junk shop also takes the pocket and the
    // backdrop that it did not open.
    const std::map<int, Screens> closes = {
        {screen::bag, bag},
        {screen::zombie_machine, bag},
        {backdrop, bag},
        {screen::junk_shop, {screen::bag, pocket, backdrop, screen::junk_shop}},
        {screen::store, {screen::store, pocket}},
        {screen::stall, {screen::stall, pocket}},
        {screen::magic_store, {screen::magic_store, pocket}},
        {screen::second_store, {pocket, screen::second_store}},
    };
    for (int a = 0; a < screen::count; ++a) {
        // The screens are switched on directly and not through ui_enter, which would close others.
        // With everything on, a screen hidden by mistake shows up as missing from the expected
        // set.
        for (const auto& screen : world().ui_arr) screen->SetActive(true);
        world().ui_exit(a);
        const auto it = closes.find(a);
        const Screens hidden = it == closes.end() ? Screens{a} : it->second;
        Screens expected;
        // What should remain is the complement of the hidden set, taken over the whole array and
        // not just up to screen::count, since the array may be longer.
        for (int i = 0; i < static_cast<int>(world().ui_arr.size()); ++i)
            if (!hidden.count(i)) expected.insert(i);
        EXPECT_EQ(shown(), expected) << "screen " << a;
    }
}

// Entering the settings shows the page under a different number, and exiting hides the number it
// is given. Code that wants the page gone has to exit settings_page or clear the screens.
TEST_F(ScreensTest, ClosingTheSettingsByNumberLeavesTheSettingsPage) {
    world().ui_enter(screen::settings);
    world().ui_exit(screen::settings);
    EXPECT_EQ(shown(), Screens{screen::settings_page});
}

TEST_F(ScreensTest, EveryChangeOfAScreensFlagIsTracedOnce) {
    world().ui_enter(screen::store);
    world().ui_enter(screen::store);  // closes both, then shows both again
    world().ui_exit(screen::gamble);  // already hidden: no change
    std::vector<std::pair<int, bool>> changes;
    // Each trace entry carries the screen's index and its new state, so the list shows the order
    // of the changes as well as their number.
    for (const auto& e : events("screen")) changes.emplace_back(e["index"], e["shown"]);
    // Two changes come from the first opening and four from the second, which hides the store and
    // the pocket before showing them again. The exit from the hidden gamble screen must add none.
    const std::vector<std::pair<int, bool>> expected = {{screen::store, true},  {pocket, true},
                                                        {screen::store, false}, {pocket, false},
                                                        {screen::store, true},  {pocket, true}};
    EXPECT_EQ(changes, expected);
    // The value is 1 although the store was entered twice.
    EXPECT_EQ(world().ui_navi, 1);
}

TEST_F(ScreensTest, ClearingLeavesSubPanelsAndHelpPagesAlone) {
    world().ui_enter(screen::talk);
    world().ui_sub_enter(sub_panel::quest_21);
    world().ui_clear();
    EXPECT_TRUE(shown().empty());
    // The flag of the panel itself is read, not its visibility on screen, because the talk screen
    // that was opened with it is hidden by now.
    EXPECT_TRUE(world().ui_arr_sub[sub_panel::quest_21]->active_self());
    EXPECT_TRUE(world().help_tab[0]->active_self());
}

TEST_F(ScreensTest, AnUnknownNumberChangesNothing) {
    world().ui_enter(screen::talk);
    // Opening the talk screen is kept out of the events, so the silence checked below belongs to
    // the unknown numbers.
    mark();
    // The numbers lie just below the range, just past its end and far beyond it. They go through
    // the entry points for screens, sub-panels, help tabs and sounds alike.
    for (int a : {-1, screen::count, 1000}) {
        world().ui_enter(a);
        world().ui_exit(a);
        world().ui_enter_with_sound(a);
        world().ui_exit_with_sound(a);
        world().ui_sub_enter(a);
        world().btn_help_tab(a);
        world().sound_play(a);
    }
    EXPECT_EQ(shown(), Screens{screen::talk});
    EXPECT_TRUE(events("sound").empty());
    EXPECT_EQ(haptics(), 0);
    // Ignoring a number is silent for the player but not for the developer: at least one log entry
    // must be left.
    EXPECT_FALSE(events("log").empty());
}

TEST_F(ScreensTest, TheSoundVariantsBuzzAndPlayTheirMenuSound) {
    struct Case {
        // A pointer to a member function, so one table can drive the enter, talk and exit
        // variants, which share this signature.
        void (world_stats::*op)(int32_t);
        int screen;
        int sound;
        int haptic;
    };
    // The gold and drug machines play the close sound without a buzz, unlike the machine help,
    // which does both. The haptic count is therefore a column of its own and not derived from the
    // sound.
    const Case cases[] = {
        {&world_stats::ui_enter_with_sound, screen::gamble, menu_sound::open, 1},
        {&world_stats::ui_enter_with_talk, screen::gamble, menu_sound::talk, 1},
        {&world_stats::ui_exit_with_sound, screen::gamble, menu_sound::close, 1},
        {&world_stats::ui_exit_with_sound, screen::machine_help, menu_sound::close, 1},
        {&world_stats::ui_exit_with_sound, screen::gold_machine, menu_sound::close, 0},
        {&world_stats::ui_exit_with_sound, screen::drug_machine, menu_sound::close, 0},
    };
    for (const Case& c : cases) {
        // The plain entry gives the exit cases an open screen to close. For the two entering cases
        // the screen is already open, and they must sound and buzz all the same.
        world().ui_enter(c.screen);
        mark();
        (world().*c.op)(c.screen);
        EXPECT_EQ(sounds("menu"), std::vector<int>{c.sound}) << c.screen;
        EXPECT_EQ(haptics(), c.haptic) << c.screen;
    }
}

TEST_F(ScreensTest, SubPanelsShowOneAtATime) {
    for (int a : {sub_panel::sleep, sub_panel::repair_gold, sub_panel::buy_plane_two}) {
        world().ui_sub_enter(a);
        // The full array is checked after each step, so a panel left on from the step before is
        // caught too.
        for (int i = 0; i < static_cast<int>(world().ui_arr_sub.size()); ++i)
            EXPECT_EQ(world().ui_arr_sub[i]->active_self(), i == a) << a << " " << i;
    }
}

TEST_F(ScreensTest, HelpTabsShowTheirPageAndLookWithATapSound) {
    world().btn_help_tab(2);
    // Page and button look share an index: tab 2 must switch on entry 2 of both arrays and leave
    // the others off.
    for (size_t i = 0; i < world().help_tab.size(); ++i) {
        EXPECT_EQ(world().help_tab[i]->active_self(), i == 2);
        EXPECT_EQ(world().help_tab_btn[i]->active_self(), i == 2);
    }
    EXPECT_EQ(sounds("menu"), std::vector<int>{menu_sound::tap});
}

TEST_F(ScreensTest, HudModeSetsSwitchByButton) {
    eng::Scene& scene = *run.engine().scene();
    // Three plain objects replace the scene's own sets, so the expected pattern does not depend on
    // what the scene holds.
    world().interface_arr = {&scene.CreateObject("set0"), &scene.CreateObject("set1"),
                             &scene.CreateObject("set2")};
    const auto sets = [&] {
        std::vector<bool> out;
        for (const auto& set : world().interface_arr) out.push_back(set->active_self());
        return out;
    };
    // Buttons 0 and 1 show the set one above their own number: button 0 gives set 1 and button 1
    // gives set 2, with the others off.
    world().interface_btn(0);
    EXPECT_EQ(sets(), (std::vector<bool>{false, true, false}));
    world().interface_btn(1);
    EXPECT_EQ(sets(), (std::vector<bool>{false, false, true}));
    // Button 3 leaves the sets as they were, so set 2 is still the one shown.
    world().interface_btn(3);
    EXPECT_EQ(sets(), (std::vector<bool>{false, false, true}));
    world().ui_enter(screen::gamble);
    // Button 2 closes the open screen and does not touch the sets, which is why the last pattern
    // equals the one before.
    world().interface_btn(2);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(sets(), (std::vector<bool>{false, false, true}));
}

TEST_F(ScreensTest, TalkTargetsOpenTheirScreens) {
    struct Row {
        const char* name;
        int screen;
        // The value -1 means that the target opens its screen without a sub-panel.
        int sub_panel;
    };
    const Row rows[] = {
        {"01_buyer_h2", screen::junk_shop, -1},
        {"02_sot_h2", screen::cart_shop, -1},
        {"box_machine_zombie", screen::zombie_machine, -1},
        {"04_bank_h", screen::bank, -1},
        {"05_gamble_h", screen::gamble, -1},
        {"06_pub_h", screen::pub, -1},
        {"10_store_h", screen::store, -1},
        {"12_store2_h", screen::second_store, -1},
        {"07_stall_h2", screen::stall, -1},
        {"09_masic_h2", screen::magic_store, -1},
        {"icon_in_sleep", screen::talk, sub_panel::sleep},
        {"11_trade_quest", screen::talk, sub_panel::trade_quest},
        {"npc_20_quest", screen::talk, sub_panel::quest_20},
        {"npc_21_quest", screen::talk, sub_panel::quest_21},
        {"npc_26_quest", screen::talk, sub_panel::quest_26},
        {"npc_29_quest", screen::talk, sub_panel::quest_29},
        {"npc_59_quest", screen::talk, sub_panel::quest_59},
        {"01_exchanger", screen::talk, sub_panel::exchanger},
        {"repair_gold_col", screen::repair, sub_panel::repair_gold},
        {"repair_drug_col", screen::repair, sub_panel::repair_drug},
        {"repair_ZHP_col", screen::repair, sub_panel::repair_generator},
        {"npc_33_buyfood", screen::talk, sub_panel::buy_food},
        {"npc_60_quest", screen::talk, sub_panel::quest_60},
        {"npc_34_buydrug", screen::talk, sub_panel::buy_drug},
        {"npc_35_battle", screen::talk, sub_panel::battle_offer},
        {"npc_36_buyfeiji", screen::talk, sub_panel::buy_plane},
        {"npc_37_buyfeiji01", screen::talk, sub_panel::buy_plane_two},
        {"box_machine_help", screen::machine_help, -1},
        {"box_machine_gold", screen::gold_machine, -1},
        {"box_machine_drug", screen::drug_machine, -1},
        {"box_machine_vaccine", screen::vaccine_machine, -1},
    };
    // Together with the lookup of each row below, the equal size shows that the game's table holds
    // no target that is missing here. A new target needs a row in this list.
    EXPECT_EQ(world().talk_target_arr.size(), std::size(rows));
    for (const Row& r : rows) {
        const talk_target* t = world().talk_target_of(r.name);
        ASSERT_TRUE(t) << r.name;
        EXPECT_EQ(t->screen, r.screen) << r.name;
        EXPECT_EQ(t->sub_panel, r.sub_panel) << r.name;
        // The zombie machine is the one target that carries a tutorial step, 6; the other rows
        // must have 0.
        EXPECT_EQ(t->from_tutorial, std::string(r.name) == "box_machine_zombie" ? 6 : 0) << r.name;
        // The hero meets them by their name and tag.
        bool met = false;
        // A row in the table is not enough: some object in the scene must carry both the exact
        // name and the npc tag, or the hero could never meet that target.
        run.engine().scene()->for_each_object(
            [&](eng::Object& o) { met = met || (o.name() == r.name && o.tag() == "npc"); });
        EXPECT_TRUE(met) << r.name << " stands nowhere in the town";
    }
    EXPECT_EQ(world().talk_target_of("npc_99_nobody"), nullptr);
}

TEST_F(ScreensTest, TalkScreensAboveTheDiaryAndTheZombieMachineOpenWithTheScreenSound) {
    // The map is walked in order of screen number and not in the order written. Nothing is cleared
    // between the steps, so each screen must also close the one before it to match the set it
    // shows alone.
    for (const auto& [number, sound] :
         std::map<int, int>{{screen::machine_help, menu_sound::open},
                            {screen::vaccine_machine, menu_sound::open},
                            {screen::zombie_machine, menu_sound::open},
                            {screen::diary, menu_sound::talk},
                            {screen::talk, menu_sound::talk},
                            {screen::pub, menu_sound::talk}}) {
        mark();
        world().enter_talk_screen(number);
        // The sound does not follow from being a talk target: the pub, the diary and the talk
        // screen get the talk sound, while the help, the vaccine machine and the zombie machine
        // get the open sound.
        EXPECT_EQ(sounds("menu"), std::vector<int>{sound}) << number;
        EXPECT_EQ(shown(), opened_by(number)) << number;
    }
}

}  // namespace
}  // namespace game
