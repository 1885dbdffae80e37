// The quest counters that the deeds move, each done as the player does it: a swing of the
// action button at a real pile, safe or monster; a press at a counter, the junk shop, a
// townsperson, the bank, the vaccine machine, the cookie, the pocket or a dialog. Only the
// counters of that deed move, by the deed's amount, and each is saved as it moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/all_stats.hpp"
#include "tests/game/condition/condition_support.hpp"

namespace game::test {
namespace {

// Holds the field deeds, done with a real swing at a scene object. The test reads the quest
// counters just before the swing, compares them after it, and compares the moved ones once more
// after a restart.
class QuestDeeds : public ConditionTest {
protected:
    // time_onoff goes off before the 40 frames, so they already run with it off. The test repeats
    // both steps after its own restart, because SetUp runs once for the whole table.
    void SetUp() override {
        ConditionTest::SetUp();
        world().time_onoff = false;
        run.frames(40);
    }
    // Activates the target, so that a row can reuse a pile that an earlier row broke, and stands
    // the hero 1.35 to its left. One random result is queued before the press so the swing does
    // not hang on chance. The button is held for one frame, and ten more let the blow land before
    // the counters are read.
    void swing_at(const std::string& path) {
        at(path).SetActive(true);
        stand_at_x(at(path).position().x - 1.35f);
        run.engine().random().queue({29});
        press_action();
        run.frames(1);
        release_action();
        run.frames(10);
    }
};

TEST_F(QuestDeeds, EachDeedMovesItsCounters) {
    struct Deed {
        const char* what;
        std::string target;
        // Picks the hero's attack and also tells whether the target must be gone after the swing.
        bool breaks;
        std::vector<int32_t> once;  ///< one-time quests that move by 1
        int32_t repeat;             ///< the repeatable quest that moves by 1, or -1
        bool levels_up = false;     ///< the break finds the hero one step short of a level
    };
    // A swing that breaks something also counts as a hit, so the breaking rows list quest 0 too,
    // along with quest 28 and whatever belongs to that target. Pile 19 broken moves 0, 28 and 5
    // and the repeatable quest 1; pile 6 has no one-time quest of its own and adds just the
    // repeatable quest 3.
    const Deed deeds[] = {
        {"a hit on pile 19", "/Town/Area00/Field/pile_19_0", false, {0}, -1},
        {"pile 19 broken", "/Town/Area00/Field/pile_19_0", true, {0, 28, 5}, 1},
        {"pile 6 broken", "/Town/Area00/Field/pile_06_3", true, {0, 28}, 3},
        {"pile 41 broken", "/Town/Area02/Field/pile_41_4", true, {0, 28, 6}, 7},
        {"a safe opened", "/Town/Area01/Field/safe_0", true, {0, 28, 23}, -1},
        {"a hit on a monster", "/Town/Area05/Field/monster_43_0", false, {0}, -1},
        {"the fever monster killed", "/Town/Area01/Field/monster_44_0", true, {0, 28, 16}, -1},
        {"a break that levels the hero up",
         "/Town/Area00/Field/pile_19_0",
         true,
         {0, 28, 5, 19},
         1,
         true},
    };
    for (const Deed& d : deeds) {
        // Saved counters carry over from row to row, so the baseline is read anew below instead of
        // being taken as zero. Quest 0 moves in all eight rows, and a quest stops counting at its
        // target, so that target must be at least 8 for the last row to hold.
        run.restart();
        world().time_onoff = false;
        world().ui_clear();
        run.frames(40);
        // With 1000000 a single swing breaks the target; with 1 the target outlives it, so a hit
        // can be told from a break.
        run.hero().player_atk = d.breaks ? 1000000 : 1;
        // Far from the next level, unless the deed is the level-up itself.
        run.hero().player_level = d.levels_up ? 1 : 1000;
        // The level is set first, so exp_to_level() answers for level 1. Standing 0.01 short of
        // it, the hero levels up from the experience of one break, which is what moves quest 19 in
        // the last row.
        run.hero().player_exp = d.levels_up ? run.hero().exp_to_level() - 0.01f : 0;
        // Taken after the restart and the settling frames, so whatever those might move is already
        // in the baseline.
        std::array<int32_t, 30> once{};
        std::array<int32_t, 24> repeat{};
        for (size_t i = 0; i < once.size(); ++i)
            once[i] = run.quests().quest_arr[i].achievement_ing;
        for (size_t i = 0; i < repeat.size(); ++i) repeat[i] = run.quests().quest_sub_arr[i].now;
        swing_at(d.target);
        // Stops the test if the target did not break, or broke when it should have stood, since
        // the counter checks after it would then describe another deed.
        ASSERT_EQ(at(d.target).active_self(), !d.breaks) << d.what;
        // Goes through all 30 quests, not just the listed ones, so a counter that moves without
        // being in the row fails too.
        for (int32_t i = 0; i < 30; ++i) {
            const bool moves = std::find(d.once.begin(), d.once.end(), i) != d.once.end();
            EXPECT_EQ(run.quests().quest_arr[i].achievement_ing, once[i] + (moves ? 1 : 0))
                << d.what << ": quest " << i;
        }
        for (int32_t i = 0; i < 24; ++i)
            EXPECT_EQ(run.quests().quest_sub_arr[i].now, repeat[i] + (i == d.repeat ? 1 : 0))
                << d.what << ": repeatable quest " << i;
        // Nothing here asks for a save. The counters can come back one higher only if the deed
        // itself stored them.
        run.restart();
        for (int32_t q : d.once)
            EXPECT_EQ(run.quests().quest_arr[q].achievement_ing, once[q] + 1) << d.what << " saved";
        // A repeat of -1 means no repeatable quest and must not be used as an index.
        if (d.repeat >= 0) {
            EXPECT_EQ(run.quests().quest_sub_arr[d.repeat].now, repeat[d.repeat] + 1) << d.what;
        }
    }
}

/// Every one-time counter and every repeatable one, to compare before and after a deed.
struct Counters {
    std::array<int32_t, 30> once{};
    std::array<int32_t, 24> repeat{};
};

// Holds the deeds done at counters, dialogs and the pocket. Some rows call the handler behind a
// button, others tap the button by its scene path.
class ShopDeeds : public ConditionTest {
protected:
    // Returns copies, so the snapshot taken before a deed stays as it was through the deed and the
    // restart after it.
    Counters counters() {
        Counters c;
        for (size_t i = 0; i < c.once.size(); ++i)
            c.once[i] = run.quests().quest_arr[i].achievement_ing;
        for (size_t i = 0; i < c.repeat.size(); ++i)
            c.repeat[i] = run.quests().quest_sub_arr[i].now;
        return c;
    }
    // Target 30 is pocket slot 0, where put_pocket() has just laid the item. The single-stack sale
    // below uses target 0 for the stack laid by put(0, ...), so the pocket is numbered after the
    // bag.
    void feed(int32_t item) {
        put_pocket(0, item);
        shops().target_num_inven = 30;
        shops().btn_feed_pocket();
    }
    // The keypad has to be opened by btn_enter_num(0) before its keys can be tapped. The amount is
    // 5, well within the 100 gold given first.
    void deposit() {
        world().gold = 100;
        world().btn_enter_num(0);
        tap("/ScreenUI/SubUI/keypad/frame/keypad_board/key_5");
        tap("/ScreenUI/SubUI/keypad/frame/keypad_board/ok");
    }
};

TEST_F(ShopDeeds, EachDeedMovesItsCountersByItsAmount) {
    struct Deed {
        const char* what;
        std::function<void()> act;
        // A quest missing from the map is expected to stand still, so an empty map says the deed
        // counts for nothing.
        std::map<int32_t, int32_t> moves;  ///< one-time quest → how far it moves
    };
    // The lambdas run in the loop below, after that row's restart, so what they set up is not lost
    // to it.
    const Deed deeds[] = {
        {"feeding drink 0", [this] { feed(0); }, {{1, 1}}},
        {"feeding drink 1", [this] { feed(1); }, {{2, 1}}},
        {"feeding food 5", [this] { feed(5); }, {{3, 1}}},
        {"feeding food 6", [this] { feed(6); }, {{4, 1}}},
        {"feeding drink 2, which no quest counts", [this] { feed(2); }, {}},
        {"a paid map trip",
         [this] {
             world().dia = 1;
             shops().click_target_map(3);
             shops().buy_map_teleport();
         },
         {{10, 1}}},
        {"selling all: each counted source by its pieces, and the press",
         [this] {
             // The arguments are slot, item and pieces. Seven pieces of item 9 move quest 11 by 7,
             // two of item 20 move quest 12 by 2, and so on. The six pieces of item 10 move
             // nothing, and quest 27 moves by 1 for the press, however many stacks were sold.
             put(0, 9, 7);
             put(1, 20, 2);
             put(2, 26, 3);
             put(3, 32, 1);
             put(4, 44, 4);
             put(5, 10, 6);
             shops().sellall_junkshop();
         },
         {{11, 7}, {12, 2}, {13, 3}, {14, 1}, {15, 4}, {27, 1}}},
        {"selling the extras",
         [this] {
             put(0, 9, 5);
             shops().sellunUseful_junkshop();
         },
         {{11, 5}, {27, 1}}},
        {"selling one stack counts only the press",
         [this] {
             // The same five pieces of item 9 move quest 11 by 5 in the row above, but sold as one
             // chosen stack they leave it alone.
             put(0, 9, 5);
             shops().target_num_inven = 0;
             shops().sell_junkshop();
         },
         {{27, 1}}},
        {"a trade with a townsperson",
         [this] {
             world().dia = 1;
             shops().btn_npc_trade1();
         },
         {{17, 1}}},
        {"the coin changer, whom no quest counts",
         [this] {
             // The changer is activated and plenty of gold given, so that the exchange can go
             // through and still leave quest 17, the townsperson's trade, where it was.
             world().gold = 100000;
             world().npc_coin_to_gems->SetActive(true);
             shops().btn_npc_goldtodia();
         },
         {}},
        {"sleeping where the day ended",
         [this] {
             world().ui_enter(3);
             tap("/ScreenUI/SubUI/day_over/frame/sleep_here");
         },
         {{18, 1}}},
        {"a collapse",
         [this] {
             // A health of 0.4 is above zero and yet brings up the collapse screen. The check and
             // the button that closes it together count once.
             world().player_HP = 0.4f;
             world().check_PlayerhelthData();
             tap("/ScreenUI/SubUI/collapse/frame/get_up");
         },
         {{20, 1}}},
        {"buying a cart",
         [this] {
             world().gold = 20000;
             shops().click_target_sot(1);
             shops().buy_sot_item();
         },
         {{21, 1}}},
        {"switching back to an owned cart, which no quest counts",
         [this] {
             // Makes cart 1 the one in use, so choosing cart 0 is a switch. The calls are the same
             // as for the purchase above, which does count.
             world().use_cart = 1;
             shops().click_target_sot(0);
             shops().buy_sot_item();
         },
         {}},
        {"making a vaccine",
         [this] {
             world().gold = 1000;
             world().drug = 30;
             world().generator = 400;
             shops().click_target_vaccine(0);
             shops().make_vaccine();
         },
         {{22, 1}}},
        {"the vaccine again for an advertisement",
         [this] { shops().MakeVaccineAgain(); },
         {{22, 1}}},
        {"a bank amount confirmed", [this] { deposit(); }, {{24, 1}}},
        {"a fortune-cookie cup",
         [this] {
             world().gold = 1000;
             shops().click_target_cookie(0);
             shops().buy_cookie();
             tap("/ScreenUI/SubUI/cookie_choice/frame/content/cup_1");
             run.frames(150);  // the crack and its result
         },
         {{25, 1}}},
        {"the attack bonus", [this] { world().AD_reward_atk(180); }, {{26, 1}, {29, 1}}},
        {"a skill step at the training hall, which no quest counts",
         [this] {
             stats().level_point = 3;
             shops().click_target_status(0);
             shops().upgrade_status();
         },
         {}},
        {"an item bought and the pub's drink, which no quest counts",
         [this] {
             world().gold = 100000;
             shops().click_target_store(0);
             shops().buy_store_item();
             shops().buy_pub_item();
         },
         {}},
    };
    for (const Deed& d : deeds) {
        // A restart keeps what was saved, so the slots are emptied too. Leftover pieces of item 9
        // would otherwise be sold with the five of a later row and push quest 11 too far.
        restart();
        empty_all();
        world().time_onoff = false;
        const Counters before = counters();
        d.act();
        const Counters after = counters();
        for (int32_t i = 0; i < 30; ++i) {
            const auto it = d.moves.find(i);
            EXPECT_EQ(after.once[i], before.once[i] + (it == d.moves.end() ? 0 : it->second))
                << d.what << ": quest " << i;
        }
        // None of these deeds may touch a repeatable quest, so the two whole arrays are compared
        // at once.
        EXPECT_EQ(after.repeat, before.repeat) << d.what;
        run.restart();
        for (const auto& [quest, amount] : d.moves)
            EXPECT_EQ(run.quests().quest_arr[quest].achievement_ing, before.once[quest] + amount)
                << d.what << " saved: quest " << quest;
    }
}

}  // namespace
}  // namespace game::test
