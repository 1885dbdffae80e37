// The console's prefs_set answers ok only for a value that lasts past the run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../store/store_test_support.hpp"
#include "engine/console/console.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

using json = nlohmann::json;

// Runs the console's prefs_set against stores in different states, then checks its answer against
// what is really on disk. Each case first prepares the files, then starts an engine on them, sets
// and reads a value through the console, and shuts the engine down. After that the store is opened
// afresh to see whether the value is there. An ok answer and a lasting value must go together.
struct SetCase {
    const char* name;
    bool data_folder;
    bool held_by_another_run;  // another store holds the file for the whole run
    bool key_lost;             // the store holds secure entries of another key
    bool secure;
    const char* error;  // part of the error; nullptr: the answer is ok and the value lasts
};

// A lost key makes plain values fail as well as secure ones, which is why both appear with the
// same error.
const SetCase kSetCases[] = {
    {"Saved", true, false, false, false, nullptr},
    {"SecureSaved", true, false, false, true, nullptr},
    {"NoDataFolder", false, false, false, false, "in memory only: no data folder"},
    {"StoreHeldByAnotherRun", true, true, false, false, "in memory only"},
    {"KeyLost", true, false, true, false, "protected"},
    {"SecureWithKeyLost", true, false, true, true, "protected"},
};

class PrefsSetAnswer : public testing::TestWithParam<SetCase> {
protected:
    std::filesystem::path store_file() const { return dir_ / "data" / PrefStore::kFileName; }
    std::filesystem::path key_file() const { return dir_ / "prefs.key"; }

    std::unique_ptr<Engine> start() const {
        auto options = test_options(test_data_root());
        // Without a data folder the option stays as test_options() left it. The key file lies
        // beside the folder, not in it.
        if (GetParam().data_folder) options.data_dir = dir_ / "data";
        options.secret_file = key_file();
        return std::make_unique<Engine>(options,
                                        std::make_unique<HeadlessBackend>(ScreenSize{1920, 1080}));
    }

    store_test::TempDir dir_;
};

TEST_P(PrefsSetAnswer, IsOkOnlyWhenTheValueLasts) {
    const SetCase& c = GetParam();
    if (c.key_lost) {
        PrefStore store(store_file());
        // Writes a secure entry under old.key, while the engine will use prefs.key. The store
        // closes at the end of this block, so the engine finds the file free.
        SecurePrefs(store, dir_ / "old.key").SetInt("gems", 9);
        ASSERT_TRUE(store.Save());
    }
    std::optional<PrefStore> holder;
    if (c.held_by_another_run) holder.emplace(store_file());
    {
        auto engine = start();
        Console console(*engine);
        const json answer = console.handle(
            {{"op", "prefs_set"}, {"key", "coins"}, {"value", 12}, {"secure", c.secure}});
        if (c.error == nullptr) {
            EXPECT_EQ(answer["ok"], true) << answer.dump();
        } else {
            EXPECT_EQ(answer["ok"], false) << answer.dump();
            EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos) << answer.dump();
        }
        // Either way the run itself sees the value.
        const json read =
            console.handle({{"op", "prefs_get"}, {"key", "coins"}, {"secure", c.secure}});
        EXPECT_EQ(read["value"], 12) << read.dump();
    }
    // The file must be free before it is opened below, or that store would itself be in memory
    // only.
    holder.reset();
    if (!c.data_folder) return;
    PrefStore store(store_file());
    SecurePrefs secure(store, key_file());
    // Looks the key up the way it was written, since a secure entry is found through SecurePrefs
    // and its key file.
    const bool lasted = c.secure ? secure.HasKey("coins") : store.HasKey("coins");
    EXPECT_EQ(lasted, c.error == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsSetAnswer, testing::ValuesIn(kSetCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace eng::test
