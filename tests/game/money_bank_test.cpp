// The bank: the ageing history and the daily result, the bought refresh and its 24-hour
// window, and the keypad's entry, limits and refusals.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/store/pref_store.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using nlohmann::json;

// Plays each test on a freshly started run: it writes savings, gold and diamonds straight into the
// world, calls the bank's operations and reads back fields, label texts, stored values or notices.
// A rate that a result depends on is queued on the engine's random source before the operation
// that draws it. Notices come from the trace, counted from a position noted before the step under
// test. Keypad entries follow a fixed order: open it in a mode, type the digits, confirm.
class Bank : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    /// The notice kinds shown since `since`.
    std::vector<int> notices(int64_t since) {
        // Kept in the order shown, repeats included, so a test that compares the whole list also
        // fails on an extra notice.
        std::vector<int> kinds;
        for (const json& e : run.engine().trace().of_kind("notice", since))
            kinds.push_back(e["value"]);
        return kinds;
    }
    // Takes digits only: a character's distance from '0' is the key pressed, on a keypad opened
    // beforehand.
    void type(const std::string& digits) {
        for (char d : digits) world().btn_num(d - '0');
    }
    test::GameRun run;
};

TEST_F(Bank, TheHistoryAgesByOnePairADay) {
    // Slots go in pairs, a rate in percent and the coins it brought, newest first. A day moves
    // them two places on, so 1, 2 land in slots 2 and 3, and the oldest pair 7, 8 drops out. With
    // 50 in savings and no draw queued, the new pair is 0, 0.
    world().guem_ri_data = {1, 2, 3, 4, 5, 6, 7, 8};
    world().savings = 50;
    world().bank_guem_ri_oneshot();
    EXPECT_EQ(world().guem_ri_data, (std::array<float, 8>{0, 0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Bank, TheDailyResultIsTheDrawnRateOfTheSavings) {
    struct Case {
        int64_t savings;
        float r;
        float amount;  // truncated toward zero
    };
    // 101 times 2.9995 is 302.9495, paid as 302. 101 times -0.315 is -31.815, a loss of 31 where
    // rounding down would take 32.
    const Case cases[] = {
        {101, 2.9995f, 302}, {101, -0.315f, -31}, {999999, 0.5f, 499999},
        {200000, 0.0f, 0},   {333, 0.1f, 33},
    };
    for (const Case& c : cases) {
        world().savings = c.savings;
        // One draw is queued per result. Pairs left by earlier cases do no harm, as only slots 0
        // and 1 are read.
        run.engine().random().queue({c.r});
        world().bank_guem_ri_oneshot();
        EXPECT_FLOAT_EQ(world().guem_ri_data[0], c.r * 100) << c.savings << " " << c.r;
        EXPECT_FLOAT_EQ(world().guem_ri_data[1], c.amount) << c.savings << " " << c.r;
        EXPECT_EQ(world().savings, c.savings + static_cast<int64_t>(c.amount));
    }
}

TEST_F(Bank, TheBankTextsShowTheHistoryInItsColours) {
    const auto texts = [&](size_t i) { return world().text_savings[i]->text; };
    // The loss set in slots 2 and 3 has aged into labels 4 and 5 by the time it is read; label 8
    // is the savings total.
    world().guem_ri_data = {0, 0, -12.5f, -25, 0, 0, 0, 0};
    world().savings = 150000;
    run.engine().random().queue({0.0});
    world().bank_guem_ri_oneshot();
    EXPECT_EQ(texts(0), "<color=#44CEEEFF>0.00%</color>");  // zero counts as a gain
    EXPECT_EQ(texts(1), "+0");
    EXPECT_EQ(texts(4), "<color=#FF5C41FF>-12.50%</color>");
    EXPECT_EQ(texts(5), "-25");
    EXPECT_EQ(texts(8), "150,000");
    world().savings = 123457;
    run.engine().random().queue({0.5});
    world().bank_guem_ri_oneshot();
    EXPECT_EQ(texts(0), "<color=#44CEEEFF>50.00%</color>");
    // 123457 times 0.5 is 61728.5, cut to 61728, which brings the total to 185185.
    EXPECT_EQ(texts(1), "+61,728");
    EXPECT_EQ(texts(8), "185,185");
}

TEST_F(Bank, ARefreshCostsFiveDiamondsAndDrawsANewResult) {
    world().savings = 1000;
    world().dia = 5;
    world().guem_ri_data = {10, 100, 0, 0, 0, 0, 0, 0};
    // A draw of 1.0 pays 100 percent, 1000 coins on savings of 1000. The refresh adds its own pair
    // and ages the history as a day does, instead of replacing the last result.
    run.engine().random().queue({1.0});
    const int64_t since = run.engine().trace().next();
    world().RefreshBank();
    EXPECT_EQ(world().dia, 0);
    EXPECT_EQ(run.store().text(keys::PlayerDia), "0");
    EXPECT_EQ(world().savings, 2000);
    EXPECT_EQ(world().guem_ri_data, (std::array<float, 8>{100, 1000, 10, 100, 0, 0, 0, 0}));
    EXPECT_TRUE(notices(since).empty());
}

TEST_F(Bank, RefusedRefreshesStillUseUpTheWindow) {
    world().savings = 1000;
    world().dia = 4;
    int64_t since = run.engine().trace().next();
    world().RefreshBank();  // too few diamonds: counted
    world().dia = 100;
    world().savings = 99;
    world().RefreshBank();  // too little savings: counted
    world().savings = 1000;
    world().RefreshBank();  // the window is spent
    // In call order: 10 for diamonds, 24 for savings, 28 for the spent window. The third call has
    // enough of both, so only the two counted refusals can stop it.
    EXPECT_EQ(notices(since), (std::vector<int>{10, 24, 28}));
    EXPECT_EQ(world().dia, 100);
    EXPECT_EQ(world().savings, 1000);

    // The window runs 24 hours from the first attempt; then two more.
    run.set_clock({2024, 1, 2, 12, 0, 0});
    since = run.engine().trace().next();
    world().RefreshBank();
    EXPECT_EQ(notices(since), (std::vector<int>{28})) << "the window ends after, not at, 24 h";
    run.set_clock({2024, 1, 2, 12, 0, 1});
    world().RefreshBank();
    world().RefreshBank();
    world().RefreshBank();
    // The first 28 is the call at exactly 24 hours, as the mark was not moved since; the second is
    // the last call a second later. The two between went through at 5 diamonds each, 100 down to
    // 90.
    EXPECT_EQ(notices(since), (std::vector<int>{28, 28}));
    EXPECT_EQ(world().dia, 90);
}

TEST_F(Bank, SavingsAtTheLimitRefuseARefreshWithoutCountingIt) {
    world().savings = 1000000;
    world().dia = 50;
    const int64_t since = run.engine().trace().next();
    world().RefreshBank();
    EXPECT_EQ(notices(since), (std::vector<int>{27}));
    // No key means no attempt was stored, unlike the refusals for diamonds or savings.
    EXPECT_FALSE(run.engine().prefs().HasKey("RefreshCount"));
}

TEST_F(Bank, TheKeypadOpensOnlyWithSomethingToMove) {
    world().gold = 0;
    world().savings = 0;
    const int64_t since = run.engine().trace().next();
    // Mode 0 deposits and needs gold, else notice 13; mode 1 withdraws and needs savings, else
    // notice 6.
    world().btn_enter_num(0);
    world().btn_enter_num(1);
    EXPECT_EQ(notices(since), (std::vector<int>{13, 6}));
    world().gold = 10;
    world().btn_enter_num(0);
    EXPECT_EQ(world().enter_num_stats, 0);
    EXPECT_EQ(world().enter_num, "0");
    world().savings = 10;
    world().btn_enter_num(1);
    EXPECT_EQ(world().enter_num_stats, 1);
}

TEST_F(Bank, TheKeypadOpensOverTheBankAndAsksForItsMode) {
    world().gold = 10;
    world().savings = 10;
    world().ui_enter(screen::bank);
    world().btn_enter_num(1);
    EXPECT_TRUE(world().ui_arr[screen::keypad]->active_self());
    EXPECT_TRUE(world().ui_arr[screen::bank]->active_self());
    EXPECT_EQ(world().enter_num_prompt->term, "main_bank_keypad_withdraw");
    EXPECT_EQ(world().text_enter_num->text, "0");
    // Pressed while the keypad is still open, the other mode takes over and the prompt changes
    // with it.
    world().btn_enter_num(0);
    EXPECT_EQ(world().enter_num_prompt->term, "main_bank_keypad_deposit");
    EXPECT_EQ(world().enter_num_prompt->GetComponent<eng::Text>()->text,
              run.engine().localization().Get("main_bank_keypad_deposit"));
}

TEST_F(Bank, AnEntryTooLongForAnyNumberSnapsToTheLimit) {
    world().gold = 4000000000000;
    world().btn_enter_num(0);
    // These are more digits than an int64_t can hold, so the entry must stop at the deposit's
    // limit, the gold in hand, without overflowing.
    type("99999999999999999999999");
    EXPECT_EQ(world().enter_num, "4000000000000");
    EXPECT_EQ(world().text_enter_num->text, "4,000,000,000,000");
}

TEST_F(Bank, AConfirmedAmountNeverOverdrawsWhatMovedMeanwhile) {
    world().gold = 1000;
    world().savings = 500;
    world().btn_enter_num(1);
    type("400");
    world().savings = 300;  // a bad day at the bank while the keypad was open
    // 400 was within the savings when typed, but 300 are left, so 300 move and gold becomes 1300.
    world().ok_enter_num();
    EXPECT_EQ(world().savings, 0);
    EXPECT_EQ(world().gold, 1300);

    world().btn_enter_num(0);
    type("900");
    world().gold = 100;
    // The same for a deposit: 900 was typed against 1300 gold, and the 100 left is what moves.
    world().ok_enter_num();
    EXPECT_EQ(world().gold, 0);
    EXPECT_EQ(world().savings, 100);
}

TEST_F(Bank, ConfirmingStoresTheMoneyAndFreesTheHero) {
    world().gold = 5000;
    world().savings = 0;
    world().chr_attackstop = 1;
    world().btn_enter_num(0);
    type("1234");
    world().ok_enter_num();
    EXPECT_EQ(world().gold, 3766);
    EXPECT_EQ(world().savings, 1234);
    EXPECT_EQ(world().chr_attackstop, 0);
    EXPECT_EQ(run.store().text(keys::PlayerGold), "3766");
}

}  // namespace
}  // namespace game
