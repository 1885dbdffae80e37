// What SecurePrefs shows in the file and how it treats values that were tampered with.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../store/store_test_support.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"
#include "support/test_engine.hpp"

namespace {

using eng::PrefStore;
using eng::SecurePrefs;
using store_test::RawDb;

// Log lines of this run that contain `part`.
int log_lines_with(eng::test::TestEngine& t, const std::string& part) {
    int count = 0;
    for (const auto& event : t.engine.trace().of_kind("log")) {
        if (event.value("text", "").find(part) != std::string::npos) ++count;
    }
    return count;
}

// Each helper opens the files, does its work and closes them before it returns, so a test can go
// on with RawDb or a new store without an older one still open.
class SecureStore : public testing::Test {
protected:
    std::filesystem::path file() const { return dir_ / "prefs.sqlite"; }
    std::filesystem::path key_file() const { return dir_ / "prefs.key"; }

    // Writes entries through SecurePrefs, saves and closes the store.
    void write(const std::function<void(SecurePrefs&)>& fill) const {
        PrefStore store(file());
        SecurePrefs secure(store, key_file());
        // ASSERT needs a function that returns void, and on failure it leaves only write(): the
        // test that called it goes on.
        ASSERT_FALSE(secure.locked()) << secure.problem();
        fill(secure);
        ASSERT_TRUE(store.Save());
    }
    std::string stored_key(const std::string& key) const {
        PrefStore store(file());
        return SecurePrefs(store, key_file()).stored_key(key);
    }
    std::string stored_value(const std::string& key) const {
        const auto name = stored_key(key);
        RawDb raw(file());
        const auto rows = raw.rows("SELECT value FROM entries WHERE key = '" + name + "'");
        return rows.empty() ? std::string("<none>") : rows[0][0];
    }

    store_test::TempDir dir_;
};

TEST_F(SecureStore, FileShowsNeitherKeysNorValues) {
    write([](SecurePrefs& secure) {
        secure.SetInt("coins", 123456);
        secure.SetString("name", "Rusty Bolt");
    });
    const auto coins = stored_key("coins");  // a new instance, same secret: same name
    EXPECT_NE(coins, stored_key("Coins"));
    RawDb raw(file());
    const auto rows = raw.rows("SELECT key, kind, value FROM entries ORDER BY key");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        for (const auto& column : row) {
            for (const char* plain : {"coins", "name", "123456", "Rusty"}) {
                EXPECT_EQ(column.find(plain), std::string::npos) << column;
            }
        }
    }
    EXPECT_TRUE(rows[0][0] == coins || rows[1][0] == coins);
}

TEST_F(SecureStore, EachWriteOfTheSameValueLooksDifferent) {
    write([](SecurePrefs& secure) { secure.SetInt("coins", 5); });
    const auto first = stored_value("coins");
    write([](SecurePrefs& secure) { secure.SetInt("coins", 5); });
    const auto second = stored_value("coins");
    // Equal stored values would let a reader of the file see that the number had not changed. The
    // new text still reads back as 5 below.
    EXPECT_NE(first, second);

    PrefStore store(file());
    EXPECT_EQ(SecurePrefs(store, key_file()).GetInt("coins", 0), 5);
}

TEST_F(SecureStore, AnotherSecretReadsNothing) {
    write([](SecurePrefs& secure) {
        secure.SetInt("coins", 77);
        secure.SetString("name", "Rusty");
    });
    {
        PrefStore store(file());
        // There is no other.key yet, so this start makes a secret of its own and is not locked.
        // The keys then map to other stored names, and the lookups find nothing.
        SecurePrefs other(store, dir_ / "other.key");
        ASSERT_FALSE(other.locked());
        EXPECT_FALSE(other.HasKey("coins"));
        EXPECT_EQ(other.GetInt("coins", -1), -1);
        EXPECT_EQ(other.GetString("name", "none"), "none");
    }
    PrefStore store(file());
    SecurePrefs own(store, key_file());
    EXPECT_EQ(own.GetInt("coins", -1), 77);
    // Copied to the name the other secret looks for, the value still does not decrypt.
    SecurePrefs other(store, dir_ / "other.key");
    // Gets past the name lookup, so that decryption itself is tested. The change stays in memory,
    // as this store is never saved.
    store.SetString(other.stored_key("coins"), store.GetString(own.stored_key("coins")));
    EXPECT_EQ(other.GetInt("coins", -1), -1);
}

// Edits a player could make to the stored value of "coins" (an int) using "gems".
struct Tamper {
    const char* name;
    std::string (*edit)(const std::string& coins, const std::string& gems);
};

// Sure to change the text: an 'A' becomes 'B' and anything else becomes 'A', so "AQ" at 0 gives
// "BQ" and "xQ" gives "AQ". `at` must be below the size.
std::string flip(std::string text, std::size_t at) {
    text[at] = text[at] == 'A' ? 'B' : 'A';
    return text;
}

// Four characters are one full Base64 group, so Truncate and Append leave the length's remainder
// by four as it was, and that check alone cannot catch them. ValueOfAnotherKey is a genuine value
// written with the same secret; it must fail because it belongs to another key.
const Tamper kTampers[] = {
    {"FlipFirstChar", [](const auto& coins, const auto&) { return flip(coins, 0); }},
    {"FlipMiddleChar",
     [](const auto& coins, const auto&) { return flip(coins, coins.size() / 2); }},
    {"FlipLastChar", [](const auto& coins, const auto&) { return flip(coins, coins.size() - 1); }},
    {"Truncate", [](const auto& coins, const auto&) { return coins.substr(0, coins.size() - 4); }},
    {"Append", [](const auto& coins, const auto&) { return coins + "AAAA"; }},
    {"Empty", [](const auto&, const auto&) { return std::string(); }},
    {"NotBase64", [](const auto& coins, const auto&) { return std::string(coins.size(), '!'); }},
    {"PlainNumber", [](const auto&, const auto&) { return std::string("999999"); }},
    {"ValueOfAnotherKey", [](const auto&, const auto& gems) { return gems; }},
};

class TamperedValue : public SecureStore, public testing::WithParamInterface<Tamper> {};

TEST_P(TamperedValue, ReadsAsTheDefaultAndIsReportedOncePerRun) {
    write([](SecurePrefs& secure) {
        secure.SetInt("coins", 100);
        secure.SetInt("gems", 3);
    });
    const auto edited = GetParam().edit(stored_value("coins"), stored_value("gems"));
    const auto name = stored_key("coins");
    RawDb(file()).set_value(name, edited);
    // The second run shows that the report is made again at each start and that saving gems did
    // not remove or repair the edited row.
    for (int run = 0; run < 2; ++run) {
        eng::test::TestEngine t;  // its trace receives the store's log lines
        PrefStore store(file());
        SecurePrefs secure(store, key_file());
        EXPECT_FALSE(secure.HasKey("coins"));
        EXPECT_EQ(secure.GetInt("coins", -1), -1);
        EXPECT_EQ(secure.GetString("coins", "none"), "none");
        // Run 0 reads the 3 written above and saves 4 + 0 = 4; run 1 reads 3 + 1 = 4.
        EXPECT_EQ(secure.GetInt("gems", -1), 3 + run);
        EXPECT_EQ(secure.GetInt("missing", -1), -1);
        // Coins has been read three times by now, yet is logged once. The missing key adds no
        // line, because absence is not a fault.
        EXPECT_EQ(log_lines_with(t, "secure entry coins"), 1) << "run " << run;
        EXPECT_EQ(log_lines_with(t, "secure entry"), 1) << "only the edited entry";
        // One bad entry among good ones is no lost key: the store still saves.
        EXPECT_EQ(store.report().outcome, eng::PrefStoreOpen::kOpened);
        secure.SetInt("gems", 4 + run);
        EXPECT_TRUE(store.Save()) << store.save_error();
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, TamperedValue, testing::ValuesIn(kTampers),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SecureStore, EntryRewrittenAsPlainIntReadsAsTheDefault) {
    write([](SecurePrefs& secure) { secure.SetString("name", "Rusty"); });
    {
        RawDb raw(file());
        // Without a WHERE clause this changes every row, here the single one that holds the name.
        // The read must not fall back to the unencrypted 5.
        raw.exec("UPDATE entries SET kind = 0, value = 5");
    }
    PrefStore store(file());
    EXPECT_EQ(SecurePrefs(store, key_file()).GetString("name", "none"), "none");
}

TEST_F(SecureStore, WithoutItsSecretItIsLockedAndWritesNothing) {
    store_test::write_file(key_file(), "short");
    {
        PrefStore store(file());
        SecurePrefs secure(store, key_file());
        EXPECT_TRUE(secure.locked());
        EXPECT_NE(secure.problem().find("5 bytes"), std::string::npos) << secure.problem();
        secure.SetInt("coins", 1);
        EXPECT_EQ(secure.GetInt("coins", -1), -1);
        EXPECT_FALSE(secure.HasKey("coins"));
        // The save succeeds because the locked SetInt left nothing pending, and a store with no
        // secure entries is not put under protection.
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(store_test::read_file(key_file()), "short");
    RawDb raw(file());
    EXPECT_TRUE(raw.rows("SELECT key FROM entries").empty());
}

// Ways the key file can stop matching the store it wrote.
struct KeyLoss {
    const char* name;
    void (*lose)(const std::filesystem::path& key_file);
    bool locked;  // the key file is refused rather than replaced
};

// A deleted key is replaced by a new one at the next start, and 32 bytes are a well-formed key, so
// neither is locked: only the entries that no longer decrypt show the loss. An empty file is
// refused, which locks.
const KeyLoss kKeyLosses[] = {
    {"Deleted", [](const auto& key_file) { std::filesystem::remove(key_file); }, false},
    {"ReplacedByAnotherKey",
     [](const auto& key_file) { store_test::write_file(key_file, std::string(32, 'k')); }, false},
    {"TruncatedToNothing", [](const auto& key_file) { store_test::write_file(key_file, ""); },
     true},
};

class LostKey : public SecureStore, public testing::WithParamInterface<KeyLoss> {};

TEST_P(LostKey, StoreIsKeptUntouchedUntilTheKeyIsBack) {
    write([](SecurePrefs& secure) {
        secure.SetInt("coins", 50);
        secure.SetString("name", "Rusty");
    });
    {
        PrefStore store(file());
        // A plain entry beside the two secure ones: it is left out of the "2 secure entries" count
        // and stays readable when the key is lost.
        store.SetInt("unlock", 1);
        ASSERT_TRUE(store.Save());
    }
    const auto entries_before = RawDb(file()).rows("SELECT key, kind, value FROM entries");
    const auto kept_key = store_test::read_file(key_file());
    GetParam().lose(key_file());

    for (int run = 0; run < 2; ++run) {  // a second start must not take the new state for good
        eng::test::TestEngine t;
        PrefStore store(file());
        // PrefStore is not given the key path, so the loss can only be found once SecurePrefs is
        // built on it. That is why report() is read after this line.
        SecurePrefs secure(store, key_file());
        EXPECT_EQ(secure.locked(), GetParam().locked);
        EXPECT_EQ(store.report().outcome, eng::PrefStoreOpen::kProtected);
        EXPECT_FALSE(store.persistent());
        EXPECT_NE(store.report().problem.find("2 secure entries"), std::string::npos)
            << store.report().problem;
        EXPECT_EQ(log_lines_with(t, "is protected"), 1);
        EXPECT_EQ(log_lines_with(t, "secure entry"), 0) << "no report per entry on top";
        // The new game plays in memory.
        EXPECT_EQ(secure.GetInt("coins", -1), -1);
        EXPECT_EQ(store.GetInt("unlock", -1), 1);
        secure.SetInt("coins", 7);
        store.SetInt("unlock", 0);
        store.DeleteKey(secure.stored_key("name"));
        EXPECT_EQ(store.GetInt("unlock", -1), 0);
        if (!GetParam().locked) {
            // A locked SecurePrefs drops the write, so there is a 7 to read back only when the new
            // key is usable.
            EXPECT_EQ(secure.GetInt("coins", -1), 7);
        }
        EXPECT_FALSE(store.Save());
        EXPECT_NE(store.save_error().find("protected"), std::string::npos) << store.save_error();
    }
    EXPECT_EQ(RawDb(file()).rows("SELECT key, kind, value FROM entries"), entries_before);

    // Putting the old key bytes back is enough. The 7 and 0 set during the two runs never reached
    // the file, so 50 and 1 are read again, and saving works once more.
    store_test::write_file(key_file(), kept_key);
    PrefStore store(file());
    SecurePrefs secure(store, key_file());
    EXPECT_EQ(store.report().outcome, eng::PrefStoreOpen::kOpened);
    EXPECT_EQ(secure.GetInt("coins", -1), 50);
    EXPECT_EQ(secure.GetString("name"), "Rusty");
    EXPECT_EQ(store.GetInt("unlock", -1), 1);
    secure.SetInt("coins", 51);
    EXPECT_TRUE(store.Save());
}

INSTANTIATE_TEST_SUITE_P(Ways, LostKey, testing::ValuesIn(kKeyLosses),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The counterpart to LostKey: here too the key file is new to an existing store, but with only
// plain entries in it no data is lost, so the store stays open for saving.
TEST_F(SecureStore, NewKeyOverAStoreWithoutSecureEntriesIsANewInstall) {
    {
        PrefStore store(file());
        store.SetInt("unlock", 1);
        store.SetString("language", "en");
        ASSERT_TRUE(store.Save());
    }
    PrefStore store(file());
    SecurePrefs secure(store, key_file());
    EXPECT_EQ(store.report().outcome, eng::PrefStoreOpen::kOpened);
    secure.SetInt("coins", 1);
    EXPECT_TRUE(store.Save());
}

}  // namespace
