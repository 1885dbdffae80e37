// Components without the registry entry they need: each names the entry once and leaves
// alone what needs it, where an unchecked reference would crash the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/game_script.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/economy/store_stats.hpp"
#include "game/ui/ui_rate.hpp"
#include "tests/game/support/game_run.hpp"
#include "tests/game/support/source_dir.hpp"

namespace game {
namespace {

TEST(Registry, AComponentWithoutItsEntryNamesItOnceAndLeavesItsWorkAlone) {
    // One row per component: clear takes one entry out of the hub, act calls something that needs
    // it, and untouched checks that nothing came of the call. These are plain function pointers,
    // so the lambdas in the rows cannot capture anything and get the run as a parameter.
    struct Case {
        const char* owner;
        const char* entry;
        void (*clear)(GameScript&);
        void (*act)(test::GameRun&);
        bool (*untouched)(test::GameRun&);
    };
    const auto no_world = [](GameScript& g) { g._world = nullptr; };
    // In the first row, 30 diamonds and 11000 coins are what a new game starts with, so the trade
    // must have taken and given neither.
    const Case cases[] = {
        {"store_stats", "_world", no_world,
         [](test::GameRun& run) { run.find<store_stats>().btn_npc_trade1(); },
         [](test::GameRun& run) { return run.world().dia == 30 && run.world().gold == 11000; }},
        {"UI_Rate", "_world", no_world, [](test::GameRun& run) { run.find<UI_Rate>().GoToLink(); },
         [](test::GameRun& run) {
             return !run.world().ui_arr[screen::rating_link]->active_self();
         }},
        // Asked every frame: the log still says it once.
        {"cart_heap_seat", "_world", no_world, [](test::GameRun& run) { run.frames(1); },
         [](test::GameRun&) { return true; }},
        {"player_stats", "_battle", [](GameScript& g) { g._battle = nullptr; },
         [](test::GameRun& run) {
             run.hero().player_exp = 1000;
             run.hero().check_player_level();
         },
         [](test::GameRun& run) { return run.hero().player_level == 1; }},
        {"store_stats", "_player", [](GameScript& g) { g._player = nullptr; },
         [](test::GameRun& run) {
             // The hero is put in town with 5000 coins, so a teleport that went through halfway
             // would show either as a changed area or as a lower balance.
             run.world().playerGPS = area::town_street;
             run.world().gold = 5000;
             run.find<store_stats>().home_teleport();
         },
         [](test::GameRun& run) {
             return run.world().playerGPS == area::town_street && run.world().gold == 5000;
         }},
    };
    for (const Case& c : cases) {
        // Each case needs a run of its own: the entry stays cleared and the message is given only
        // once, so a shared run would spoil the cases after it.
        test::GameRun run;
        const int64_t since = run.start_changed([&] { c.clear(run.find<GameScript>()); });
        // Called twice on purpose. The second call must leave the work alone again but add no
        // second message.
        c.act(run);
        c.act(run);
        const std::string named =
            std::string(c.owner) + ": the registry's " + c.entry + " is not set in the scene";
        EXPECT_EQ(run.logs_with(since, named), 1) << c.owner << " without " << c.entry;
        EXPECT_TRUE(c.untouched(run)) << c.owner << " without " << c.entry;
    }
}

// With no hub at all there is one message about the registry itself instead of one for the entry
// asked for. The result is marked incomplete and its links are empty, so a caller can test either.
TEST(Registry, OutsideTheMainSceneThereIsNoneToTake) {
    test::GameRun run;  // an empty scene
    const int64_t since = run.engine().trace().next();
    const Registry r = take_registry("singletone", {Entry::world});
    EXPECT_FALSE(r.complete);
    EXPECT_FALSE(r.world);
    EXPECT_EQ(run.logs_with(since, "singletone: no registry (GameScript) in the scene"), 1);
}

TEST(Registry, EntriesTheOwnerDoesNotNeedMayBeMissing) {
    test::GameRun run;
    run.load_main();
    // Cleared before the trace position is taken, so only what take_registry logs is counted.
    run.find<GameScript>()._objPool = nullptr;
    const int64_t since = run.engine().trace().next();
    // Completeness is judged by the entries asked for. The pools are not among them, so their
    // absence neither makes the result incomplete nor gets logged.
    const Registry r = take_registry("tester", {Entry::world, Entry::tables});
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.world.get(), &run.world());
    EXPECT_EQ(r.tables.get(), &run.tables());
    EXPECT_FALSE(r.pools);
    EXPECT_EQ(run.logs_with(since, "registry"), 0);
}

// One way to the registry: a component that read the hub directly would crash where the
// scene lacks an entry instead of naming it.
TEST(Registry, OnlyTheRegistryReadsTheHub) {
    const std::filesystem::path root = test::source_dir() / "game";
    // Paths relative to the game folder, written with forward slashes. The names compared with
    // them come from generic_string, which gives that form on every platform. A file that is moved
    // or renamed must be changed here too.
    const std::vector<std::string> allowed = {"core/registry.hpp", "core/registry.cpp",
                                              "core/game_script.cpp", "core/game_script.hpp"};
    // Collected over the whole tree, so a failure names all offending files at once.
    std::vector<std::string> readers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().lexically_relative(root).generic_string();
        if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // A plain text search: the name counts even inside a comment or a string.
        if (text.str().find("h::script") != std::string::npos) readers.push_back(name);
    }
    EXPECT_TRUE(readers.empty()) << "read h::script instead of a RegistryLink: "
                                 << ::testing::PrintToString(readers);
}

}  // namespace
}  // namespace game
