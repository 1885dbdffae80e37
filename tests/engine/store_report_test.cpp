// Every store fault is logged through the engine's log, so that it shows in the trace.
#include <gtest/gtest.h>

#include <string>

#include "../store/store_test_support.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"
#include "support/test_engine.hpp"

namespace {

using eng::PrefStore;
using eng::SecurePrefs;
using store_test::write_file;

// `happen` is a plain function pointer, so the lambdas in the table below cannot capture anything:
// all they need has to come from `dir`.
struct Fault {
    const char* name;
    // Makes the fault happen in `dir` (prefs.sqlite, prefs.key) while an engine runs.
    void (*happen)(const std::filesystem::path& dir);
    const char* logged;  // part of the log line that reports it
};

// Both objects are gone on return, so the caller meets a closed file holding two entries that need
// prefs.key to be read.
void write_secure_coins(const std::filesystem::path& dir) {
    PrefStore store(dir / "prefs.sqlite");
    SecurePrefs secure(store, dir / "prefs.key");
    secure.SetInt("coins", 5);
    secure.SetInt("gems", 1);
    store.Save();
}

const Fault kFaults[] = {
    {"EmptyFile",
     [](const auto& dir) {
         write_file(dir / "prefs.sqlite", "");
         PrefStore store(dir / "prefs.sqlite");
     },
     "an empty file (0 bytes)"},
    {"NotADatabase",
     [](const auto& dir) {
         write_file(dir / "prefs.sqlite", std::string(5000, 'x'));
         PrefStore store(dir / "prefs.sqlite");
     },
     "not an SQLite database"},
    {"FolderIsAFile",
     [](const auto& dir) {
         write_file(dir / "data", "x");
         PrefStore store(dir / "data/prefs.sqlite");
     },
     "preferences will not be saved"},
    {"KeyFileTooShort",
     [](const auto& dir) {
         write_file(dir / "prefs.key", "short");
         PrefStore store(dir / "prefs.sqlite");
         SecurePrefs secure(store, dir / "prefs.key");
     },
     "secure preferences are locked"},
    {"KeyLost",
     [](const auto& dir) {
         // The entries must exist before the key goes: a missing key over a store without secure
         // entries is an ordinary first start.
         write_secure_coins(dir);
         std::filesystem::remove(dir / "prefs.key");
         PrefStore store(dir / "prefs.sqlite");
         SecurePrefs secure(store, dir / "prefs.key");
     },
     "is protected"},
    {"SecureValueEdited",
     [](const auto& dir) {
         write_secure_coins(dir);
         std::string name;
         {
             PrefStore store(dir / "prefs.sqlite");
             // The name in the file depends on the secret, so SecurePrefs has to supply it; the
             // block then closes the store before the raw edit.
             name = SecurePrefs(store, dir / "prefs.key").stored_key("coins");
         }
         store_test::RawDb(dir / "prefs.sqlite").set_value(name, "edited");
         PrefStore store(dir / "prefs.sqlite");
         SecurePrefs(store, dir / "prefs.key").GetInt("coins");
     },
     "secure entry coins"},
    {"EntryTooLargeForTheDisk",
     [](const auto& dir) {
         PrefStore store(dir / "prefs.sqlite");
         store.SetString("map", std::string(4 << 20, 'z'));
         // The cap of 1,048,576 bytes is a quarter of the 4,194,304-byte value. It is a named
         // object so that it lasts through Save().
         const store_test::FileSizeCap cap(1 << 20);
         store.Save();
     },
     "cannot save map"},
};

class StoreFaultReport : public testing::TestWithParam<Fault> {};

TEST_P(StoreFaultReport, ReachesTheTrace) {
    store_test::TempDir dir;
    // The engine has to be running before the fault happens, because its trace is what receives
    // the log lines.
    eng::test::TestEngine t;
    const auto since = t.engine.trace().next();
    GetParam().happen(dir.path());
    std::string seen;
    for (const auto& event : t.engine.trace().of_kind("log", since)) {
        const auto text = event.value("text", "");
        // One matching line passes the test. The others are collected so that a failure can show
        // what was logged instead.
        if (text.find(GetParam().logged) != std::string::npos) return;
        seen += text + "\n";
    }
    ADD_FAILURE() << "no log event with \"" << GetParam().logged << "\" among:\n" << seen;
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultReport, testing::ValuesIn(kFaults),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
