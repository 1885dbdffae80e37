// The main scene's data set: the sizes and fixed roles the game relies on, every index
// that reaches another table in range, every term a row names present in the words, and
// the balance rules the design notes promise (data/scenes/main/tables/README.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/economy/store_stats.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

// Merges the keys of every file with a "terms" section into one set. A term therefore counts as
// present as soon as one file has it, and a term found in several files is held once. Malformed
// JSON makes parse throw, which fails the calling test.
std::set<std::string> localization_terms() {
    std::set<std::string> terms;
    const auto folder = game::test::source_dir() / "data" / "localization";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json file = nlohmann::json::parse(in);
        if (!file.contains("terms")) continue;  // the language sections
        for (const auto& [key, _] : file["terms"].items()) terms.insert(key);
    }
    return terms;
}

// One loaded main scene serves the whole suite. That works because the tests only read from it; a
// test that wrote to the tables would change what later tests see.
class DataSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new test::GameRun();
        run->load_main();
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    const all_stats& tables() { return run->tables(); }
    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so it is
    // valid only between the two.
    static test::GameRun* run;
};
test::GameRun* DataSet::run = nullptr;

// Tables reached by fixed numbers need a minimum length and may grow. The forms of the first five
// groups must match exactly.
TEST_F(DataSet, TablesHaveTheSizesTheGameReliesOn) {
    EXPECT_GE(tables().source_arr.size(), 51u);
    EXPECT_GE(tables().item_arr.size(), 31u);
    EXPECT_GE(tables().enermy_arr.size(), 5u);
    EXPECT_GE(tables().object_arr.size(), 47u);  // up to the last monster, 46
    EXPECT_FALSE(tables().cookie_price_arr.empty());
    // The same lengths as the default lists of the Zombie0_open to Zombie5_open keys. A form added
    // to a group needs its stored list changed too, since a list of the wrong length is refused on
    // load, except for group 4, where a short one is filled up.
    const size_t forms[] = {14, 14, 14, 16, 8};
    for (size_t g = 0; g < 5; ++g)
        EXPECT_EQ(tables().zombie_group_arr[g].zombie_group_arr.size(), forms[g]) << "group " << g;
    EXPECT_GE(tables().zombie_group_arr[5].zombie_group_arr.size(), 1u);
}

// drop_source holds pairs: the source number at 2k and the number of pieces at 2k + 1. With a
// drop_num of 2, entries 0 to 3 are read.
TEST_F(DataSet, DropsNameRealSourcesAndGiveAtLeastOnePiece) {
    const int32_t sources = static_cast<int32_t>(tables().source_arr.size());
    for (size_t n = 0; n < tables().object_arr.size(); ++n) {
        const object_stats& o = tables().object_arr[n];
        // These two stop the test at once, because drop_num bounds the loop that indexes
        // drop_source below.
        ASSERT_GE(o.drop_num, 0) << "object " << n;
        ASSERT_LE(o.drop_num, 5) << "object " << n;
        EXPECT_GT(o.max_hp, 0) << "object " << n;
        for (int k = 0; k < o.drop_num; ++k) {
            EXPECT_GE(o.drop_source[2 * k], 0) << "object " << n;
            EXPECT_LT(o.drop_source[2 * k], sources - 1) << "object " << n;  // 50 is no source
            EXPECT_GE(o.drop_source[2 * k + 1], 1) << "object " << n;
        }
    }
}

TEST_F(DataSet, FixedRolesOfTheFieldObjects) {
    const auto& objects = tables().object_arr;
    EXPECT_EQ(objects[39].drop_num, 0);  // the safe pays money instead
    EXPECT_EQ(objects[44].drop_num, 0);  // the fever monster starts a fever instead
    // The piles the kill quests count all exist and give loot.
    for (int n : {1, 2, 4, 7, 19, 28, 29, 33, 35, 36, 38, 40, 41, 42})
        EXPECT_GT(objects[n].drop_num, 0) << n;
    // The trade goods, the revival medicine and the sale-quest sources can all be found.
    for (int source : {9, 17, 20, 26, 32, 44, 46, 47, 48, 49}) {
        // Looks only at the first drop_num pairs of each object, so a number left in a pair beyond
        // them does not count as a drop.
        const bool dropped =
            std::any_of(objects.begin(), objects.end(), [&](const object_stats& o) {
                for (int k = 0; k < o.drop_num; ++k)
                    if (o.drop_source[2 * k] == source) return true;
                return false;
            });
        EXPECT_TRUE(dropped) << "source " << source;
    }
}

TEST_F(DataSet, ShopListsSellRealItemsAndTheMagicStoreAlone) {
    const store_stats& shops = run->find<store_stats>();
    // Sets, because the same item may stand on several counters; each is then checked once per
    // currency.
    std::set<int32_t> for_coins, for_diamonds;
    for (const auto* list : {&shops.list_store_arr, &shops.list_store2_arr, &shops.list_stall_arr})
        for (const list_store& counter : *list) for_coins.insert(counter.item_num);
    for (const list_store& counter : shops.list_magicstore_arr)
        for_diamonds.insert(counter.item_num);
    for (const std::set<int32_t>* items : {&for_coins, &for_diamonds})
        for (int32_t item : *items) {
            EXPECT_GE(item, 0);
            EXPECT_LT(item, static_cast<int32_t>(tables().item_arr.size()));
            EXPECT_GT(tables().item_arr[item].buy_price, 0) << "item " << item;
        }
    // One price field serves both currencies, so no item may be sold for both.
    for (int32_t item : for_diamonds) EXPECT_EQ(for_coins.count(item), 0u) << "item " << item;
    EXPECT_GT(tables().item_arr[28].buy_price, 0);  // the pub's drink
    EXPECT_TRUE(for_coins.count(9));                // the fever trade's chili can be bought
}

TEST_F(DataSet, MachinesUpgradeWithRealSourcesWithinTheirCounters) {
    // One less than the table's length, so the last row is excluded: with 51 rows the highest
    // source allowed is 49.
    const int32_t sources = static_cast<int32_t>(tables().source_arr.size()) - 1;
    for (const machine_upgrade& row : tables().machine_upgrade_arr) {
        EXPECT_LT(row.item0, sources);
        EXPECT_LT(row.item1, sources);
        // The two materials of an upgrade must be different sources.
        EXPECT_NE(row.item0, row.item1);
        EXPECT_GT(row.item0_max, 0);
        EXPECT_GT(row.item1_max, 0);
    }
    const int32_t room[] = {999, 99, 99};  // the digits of the home counters
    for (size_t m = 0; m < 3; ++m) {
        // The rates have to be sorted first; only then is the last the largest and the first the
        // smallest, so checking the two ends covers the levels between. Equal neighbours are
        // allowed.
        const auto& rates = tables().machine_arr[m].num;
        EXPECT_TRUE(std::is_sorted(rates.begin(), rates.end())) << "machine " << m;
        EXPECT_LE(rates.back(), room[m]) << "machine " << m;
        EXPECT_GT(rates.front(), 0) << "machine " << m;
    }
    for (const machine_onoff& machine : run->tutorial().machine_onoff_arr)
        EXPECT_LT(machine.material_num, sources);
}

TEST_F(DataSet, CartsAndVaccinesGrowDearerAsTheyGrowBetter) {
    const auto& carts = tables().cart_arr;
    // Cart 0 is owned from the start and is the one cart that needs no price. Each later one must
    // carry strictly more than the one before and have a price above 0 in at least one of its two
    // price fields.
    EXPECT_EQ(carts[0].get, 1);
    for (size_t c = 1; c < carts.size(); ++c) {
        EXPECT_GT(carts[c].weight, carts[c - 1].weight) << "cart " << c;
        EXPECT_TRUE(carts[c].gold_price > 0 || carts[c].open_price > 0) << "cart " << c;
    }
    // Both costs rise strictly from row to row, so the first vaccine is the cheapest and is the
    // only one compared with the starting means below.
    const auto& vaccines = tables().vaccine_arr;
    for (size_t v = 1; v < vaccines.size(); ++v) {
        EXPECT_GT(vaccines[v].drug, vaccines[v - 1].drug) << "vaccine " << v;
        EXPECT_GT(vaccines[v].gold, vaccines[v - 1].gold) << "vaccine " << v;
    }
    // A new game can make its first vaccine from what it starts with.
    EXPECT_LE(vaccines[0].drug, 90);
    EXPECT_LE(vaccines[0].gold, 11000);
    // Prices may stay level from one entry to the next but not fall.
    EXPECT_TRUE(std::is_sorted(tables().cookie_price_arr.begin(), tables().cookie_price_arr.end()));
}

TEST_F(DataSet, EveryTermARowNamesExists) {
    const std::set<std::string> terms = localization_terms();
    // Gathers the names from all tables before checking them, so one run reports every absent
    // term. The quotes in the message make an empty name or a stray space visible.
    std::vector<std::string> named;
    for (const object_stats& o : tables().object_arr) named.push_back(o.name);
    for (const item_stats& i : tables().item_arr) named.push_back(i.name);
    for (const cart_stats& c : tables().cart_arr) named.push_back(c.name);
    for (const machine_group& m : tables().machine_arr) named.push_back(m.group_name);
    for (const player_stats_arr& s : run->hero().player_arr) named.push_back(s.name);
    for (const zombie_group& g : tables().zombie_group_arr)
        for (const game::zombie_stats& f : g.zombie_group_arr) named.push_back(f.name);
    for (const std::string& term : named) EXPECT_TRUE(terms.count(term)) << '"' << term << '"';
}

// Covers every row, including the last source, which drops and machines are not allowed to name.
TEST_F(DataSet, EverySourceAndItemHasItsPicture) {
    for (size_t s = 0; s < tables().source_arr.size(); ++s)
        EXPECT_FALSE(tables().source_arr[s].sprite.empty()) << "source " << s;
    for (size_t i = 0; i < tables().item_arr.size(); ++i)
        EXPECT_FALSE(tables().item_arr[i].sprite.empty()) << "item " << i;
}

}  // namespace
}  // namespace game
