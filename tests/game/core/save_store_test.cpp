/*
 * Writes and reads saved entries through the store and checks what comes back. A key carries its
 * own default, which is returned both when nothing was written and when the text does not parse.
 * Values set are readable at once but outlive a reopened run only after save. Every test gets a
 * run and a store of its own, so no entry passes from one test to another.
 */
#include "game/core/save_store.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// The order of the members matters: store is made from run, and members are built in the order
// they are declared.
class SaveStoreTest : public ::testing::Test {
protected:
    test::GameRun run;
    SaveStore store = run.store();
};

TEST_F(SaveStoreTest, NeverWrittenKeysReadAsTheNewGame) {
    EXPECT_EQ(store.long_integer(keys::PlayerGold), 11000);
    EXPECT_EQ(store.integer(keys::PlayerDia), 30);
    EXPECT_EQ(store.integer(keys::Zombie_stats0), 6);
    EXPECT_EQ(store.integer(keys::Player_level), 1);
    EXPECT_FLOAT_EQ(store.real(keys::Player_HP), 120);
    EXPECT_FLOAT_EQ(store.real(keys::Generator), 1000);
    EXPECT_EQ(store.integers(keys::Cartget, 10),
              (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Read without a length, unlike the cart list above, because pocket lists may be shorter or
    // longer than the pocket.
    EXPECT_EQ(store.integers(keys::Poket_item),
              (std::vector<int32_t>{1, 6, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(store.reals(keys::Guem_ri, 8), std::vector<float>(8, 0.0f));
    EXPECT_EQ(store.get(keys::Poket_buy_sheet), 0);
    EXPECT_EQ(store.get(keys::adcode), 1);
    // Reading a default does not need an entry, so has is what tells an unwritten key apart.
    EXPECT_FALSE(store.has(keys::unlock));
}

TEST_F(SaveStoreTest, EveryListDefaultHasItsTablesLength) {
    struct Case {
        TextKey key;
        size_t length;
    };
    const Case cases[] = {
        {keys::Guem_ri, 8},          {keys::Skilllevel, 3},
        {keys::Skillexp, 3},         {keys::Cartget, 10},
        {keys::Inven_stats, 30},     {keys::Inven_item, 30},
        {keys::Inven_item_num, 30},  {keys::Poket_stats, 10},
        {keys::Poket_item, 10},      {keys::Machine_item00, 3},
        {keys::Machine_item01, 3},   {keys::Machine_level, 3},
        {keys::Quest_stats, 30},     {keys::Quest_achievement_ing, 30},
        {keys::Quest_sub_level, 24}, {keys::Quest_sub_now, 24},
        {keys::Zombie0_open, 14},    {keys::Zombie1_open, 14},
        {keys::Zombie2_open, 14},    {keys::Zombie3_open, 16},
        {keys::Zombie5_open, 8},     {keys::Tuto_completed, 8},
        {keys::Repair_machine, 3},
    };
    // No length is passed, so the size seen is that of the default itself. A default of the wrong
    // length would show up here.
    for (const Case& c : cases) EXPECT_EQ(store.integers(c.key).size(), c.length) << c.key.name;
}

TEST_F(SaveStoreTest, AValueThatDoesNotParseReadsAsTheDefault) {
    store.set_text(keys::PlayerDia, "thirty");
    store.set_text(keys::Player_HP, "");
    // One bad value discards the whole list: the 1 and the 2 are lost as well, and 30 zeros come
    // back.
    store.set_text(keys::Inven_item, "1,2,x");
    store.set_text(keys::Machine_level, "1,2");  // a list of another length
    // An empty piece between commas is no number, so even a list read without a length falls back
    // to its default.
    store.set_text(keys::Poket_stats, "1,,1");
    EXPECT_EQ(store.integer(keys::PlayerDia), 30);
    EXPECT_FLOAT_EQ(store.real(keys::Player_HP), 120);
    EXPECT_EQ(store.integers(keys::Inven_item, 30), std::vector<int32_t>(30, 0));
    EXPECT_EQ(store.integers(keys::Machine_level, 3), std::vector<int32_t>(3, 0));
    EXPECT_EQ(store.integers(keys::Poket_stats),
              (std::vector<int32_t>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SaveStoreTest, WrittenValuesReadBackInTheirFormats) {
    store.set(keys::Savings, int64_t{5'000'000'000});
    store.set(keys::PlayerDia, 7);
    store.set(keys::Zombie_food, 99.985f);
    store.set(keys::Inven_item_num, std::vector<int32_t>(30, 12));
    // Whole floats are written without a decimal point, and 1e7 needs eight digits, so it switches
    // to the exponent form.
    store.set(keys::Guem_ri, std::vector<float>{0.5f, -0.25f, 0, 0, 0, 0, 0, 1e7f});
    EXPECT_EQ(store.text(keys::Savings), "5000000000");
    EXPECT_EQ(store.long_integer(keys::Savings), 5'000'000'000);
    EXPECT_EQ(store.integer(keys::PlayerDia), 7);
    EXPECT_EQ(store.text(keys::Zombie_food), "99.985");
    EXPECT_EQ(store.integers(keys::Inven_item_num, 30), std::vector<int32_t>(30, 12));
    EXPECT_EQ(store.text(keys::Guem_ri), "0.5,-0.25,0,0,0,0,0,1e+07");
}

TEST_F(SaveStoreTest, SavedEntriesSurviveARestartAndUnsavedOnesDoNot) {
    store.set(keys::PlayerDia, 77);
    store.save();
    // Set after the save, so it is lost on reopening and reads as the new game's 90.
    store.set(keys::PlayerDrug, 5);
    run.open();
    const SaveStore reopened = run.store();
    EXPECT_EQ(reopened.integer(keys::PlayerDia), 77);
    EXPECT_EQ(reopened.integer(keys::PlayerDrug), 90);
}

}  // namespace
}  // namespace game
