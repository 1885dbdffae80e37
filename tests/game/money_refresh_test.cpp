// The money refresh: the three counters in grouped digits with their font shrink, the
// record of the highest coin count that goes to the leaderboard, and the stored money.

#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

using nlohmann::json;

// Sets the money fields by hand, calls check_moneyData and looks at what that one call leaves
// behind: label texts and font sizes, stored values and calls to the native side. Reports are read
// from the trace after a noted position, so it has to be taken before the refresh being checked. A
// restart within a test keeps the store but builds the labels anew.
class MoneyRefresh : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    std::vector<json> reports(int64_t since) {
        std::vector<json> out;
        // Other native calls may share this kind, so the call's name picks out the reports; whole
        // events are kept for checking their arguments.
        for (const json& e : run.engine().trace().of_kind("native", since))
            if (e["call"] == "reportLeaderboardMoney") out.push_back(e);
        return out;
    }
    test::GameRun run;
};

TEST_F(MoneyRefresh, CountersShrinkOnceTheirTextGrowsPastItsRoom) {
    struct Case {
        int64_t gold;
        int32_t dia, drug;
        bool gold_small, dia_small, drug_small;
    };
    const Case cases[] = {
        {9999999999, 9999, 999999, false, false, false},  // 13, 5 and 7 characters
        {10000000000, 10000, 1000000, true, true, true},  // 14, 6 and 9
    };
    for (const Case& c : cases) {
        // A shrunk font does not grow back, so a new start gives each case its normal sizes, read
        // before the refresh.
        run.restart();
        world_stats& w = world();
        const int32_t gold_size = w.text_gold->fontSize, dia_size = w.text_dia->fontSize,
                      drug_size = w.text_drug->fontSize;
        w.gold = c.gold;
        w.dia = c.dia;
        w.drug = c.drug;
        w.check_moneyData();
        // Comparing two booleans checks both directions: a counter at its limit must keep its
        // size, and one past it must lose some.
        EXPECT_EQ(w.text_gold->fontSize < gold_size, c.gold_small) << c.gold;
        EXPECT_EQ(w.text_dia->fontSize < dia_size, c.dia_small) << c.dia;
        EXPECT_EQ(w.text_drug->fontSize < drug_size, c.drug_small) << c.drug;
        // Shrunk, they stay well above specks (their pictures: MoneyCounterPictures).
        for (const auto* counter : {w.text_gold.get(), w.text_dia.get(), w.text_drug.get()})
            EXPECT_GE(counter->fontSize, 12);
    }
}

TEST_F(MoneyRefresh, AShrunkCounterStaysSmall) {
    const int32_t normal = world().text_dia->fontSize;
    world().dia = 100000;
    world().check_moneyData();
    EXPECT_EQ(world().text_dia->text, "100,000");
    const int32_t shrunk = world().text_dia->fontSize;
    EXPECT_LT(shrunk, normal);
    // One character would fit at the normal size, yet the counter keeps the shrunk one; the size
    // does not follow the text back.
    world().dia = 3;
    world().check_moneyData();
    EXPECT_EQ(world().text_dia->text, "3");
    EXPECT_EQ(world().text_dia->fontSize, shrunk);
    world().dia = 200000;  // shrinking again changes nothing
    world().check_moneyData();
    EXPECT_EQ(world().text_dia->fontSize, shrunk);
}

TEST_F(MoneyRefresh, OnlyANewRecordIsStoredAndReported) {
    world().gold = 20000;
    int64_t since = run.engine().trace().next();
    world().check_moneyData();
    ASSERT_EQ(reports(since).size(), 1u);
    // The amount goes out as plain decimal text, without the label's grouping commas.
    EXPECT_EQ(reports(since)[0]["args"], json({"20000"}));
    EXPECT_EQ(run.store().text(keys::MaxGold), "20000");

    world().gold = 15000;  // spent: the record stands
    // Moving the mark leaves the first report out of the next check.
    since = run.engine().trace().next();
    world().check_moneyData();
    EXPECT_TRUE(reports(since).empty());
    EXPECT_EQ(run.store().text(keys::MaxGold), "20000");
    EXPECT_EQ(run.store().text(keys::PlayerGold), "15000");
}

TEST_F(MoneyRefresh, ARecordBeyond32BitsStillCounts) {
    // Both amounts exceed the 32-bit maximum of 2147483647. Cut to 32 bits, this record would wrap
    // to -1294967296, and 2500000000 would wrongly pass as a new one.
    run.store().set(keys::MaxGold, int64_t{3000000000});
    world().gold = 2500000000;
    const int64_t since = run.engine().trace().next();
    world().check_moneyData();
    EXPECT_TRUE(reports(since).empty());
    EXPECT_EQ(run.store().text(keys::MaxGold), "3000000000");
}

TEST_F(MoneyRefresh, AnUnreadableRecordCountsAsNone) {
    // Text that is no number must not block later records: even 1 coin beats it, is reported and
    // replaces it.
    run.store().set_text(keys::MaxGold, "lots");
    world().gold = 1;
    const int64_t since = run.engine().trace().next();
    world().check_moneyData();
    EXPECT_EQ(reports(since).size(), 1u);
    EXPECT_EQ(run.store().text(keys::MaxGold), "1");
}

TEST_F(MoneyRefresh, TheMoneyOutlivesARestart) {
    world().gold = 123456789012;
    world().dia = 77;
    world().drug = 5;
    world().check_moneyData();
    // Only what the refresh stored can come back here; the gold is again too large for 32 bits.
    run.restart();
    EXPECT_EQ(world().gold, 123456789012);
    EXPECT_EQ(world().dia, 77);
    EXPECT_EQ(world().drug, 5);
    // The label is already filled by the start itself, as the test calls no refresh after the
    // restart.
    EXPECT_EQ(world().text_gold->text, "123,456,789,012");
}

}  // namespace
}  // namespace game
