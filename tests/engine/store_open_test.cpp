// Opening the store: new, existing, unusable files moved aside, files that must be left alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "../store/store_test_support.hpp"
#include "engine/store/pref_store.hpp"

namespace {

using eng::PrefStore;
using eng::PrefStoreOpen;
using store_test::RawDb;
using store_test::read_file;
using store_test::write_file;

// Opens preference stores on files in a temporary folder and checks the reported outcome, what
// becomes of the files and who may read them. A store can be created, opened, put in place of a
// broken file or kept in memory only. Most tests use nested blocks because a store holds its file
// while it lives, so it has to be destroyed before the next one opens the same path. RawDb looks
// at or prepares the file without going through the store.
class StoreOpen : public testing::Test {
protected:
    std::filesystem::path file() const { return dir_ / "prefs.sqlite"; }
    std::vector<std::string> broken_files() const {
        return store_test::files_containing(dir_.path(), ".broken-");
    }
    store_test::TempDir dir_;
};

TEST_F(StoreOpen, NewStoreIsCreatedThenReopened) {
    {
        PrefStore store(file());
        EXPECT_EQ(store.report().outcome, PrefStoreOpen::kCreated);
        EXPECT_TRUE(store.persistent());
        store.SetInt("coins", 3);
        ASSERT_TRUE(store.Save());
    }
    {
        PrefStore store(file());
        EXPECT_EQ(store.report().outcome, PrefStoreOpen::kOpened);
        EXPECT_TRUE(store.report().problem.empty());
        EXPECT_EQ(store.GetInt("coins", 0), 3);
    }
    RawDb raw(file());
    // Reads the file directly once the store is closed. Both settings are kept in the database
    // file itself, so they show what the store wrote there.
    EXPECT_EQ(raw.rows("PRAGMA user_version")[0][0], "1");
    EXPECT_EQ(raw.rows("PRAGMA journal_mode")[0][0], "wal");
}

TEST_F(StoreOpen, MissingFoldersAreCreated) {
    // Two folder levels are missing, so creating just the last one would not be enough.
    const auto nested = dir_ / "a/b/prefs.sqlite";
    PrefStore store(nested);
    EXPECT_EQ(store.report().outcome, PrefStoreOpen::kCreated);
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::exists(nested));
}

// Each way a file at the store's path can be unusable, and how to make one.
struct BrokenCase {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

// Writes about 100,000 bytes of values, far more than the three pages of 4096 bytes that the
// CorruptPage case needs.
void make_store_with_entries(const std::filesystem::path& file) {
    PrefStore store(file);
    for (int i = 0; i < 200; ++i) store.SetString("k" + std::to_string(i), std::string(500, 'v'));
    store.Save();
}

// Each entry is unusable for its own reason. An empty file counts as broken, not as new.
// NewerSchema differs by its version number, and WrongTableShape has the right version but lacks
// columns.
const BrokenCase kBrokenCases[] = {
    {"NotADatabase",
     [](const auto& file) {
         std::string text;
         for (int i = 0; i < 200; ++i) text += "this is not a database\n";
         write_file(file, text);
     }},
    {"OneByte", [](const auto& file) { write_file(file, "x"); }},
    {"Empty", [](const auto& file) { write_file(file, ""); }},
    {"NewerSchema",
     [](const auto& file) {
         RawDb raw(file);
         raw.exec("CREATE TABLE entries (key TEXT PRIMARY KEY, kind INTEGER, value ANY)");
         raw.exec("PRAGMA user_version = 2");
     }},
    {"AnotherProgramsDatabase",
     [](const auto& file) {
         RawDb raw(file);
         raw.exec("CREATE TABLE scores (player TEXT, points INTEGER)");
         raw.exec("INSERT INTO scores VALUES ('someone', 10)");
     }},
    {"WrongTableShape",
     [](const auto& file) {
         RawDb raw(file);
         raw.exec("CREATE TABLE entries (key TEXT PRIMARY KEY)");
         raw.exec("PRAGMA user_version = 1");
     }},
    {"CorruptPage",
     [](const auto& file) {
         make_store_with_entries(file);
         auto bytes = read_file(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 4096 to 12287 and leaves the first 4096 alone, so the file still
         // begins like a valid database and the damage lies further in.
         for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = '\x5a';
         write_file(file, bytes);
     }},
};

// StoreOpen is already a test fixture, so this adds only the parameter interface. TestWithParam
// would bring in a second testing::Test base.
class BrokenStore : public StoreOpen, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenStore, IsMovedAsideWithItsLogAndAFreshStoreOpens) {
    GetParam().make(file());
    const auto original = read_file(file());
    const std::string stray_log = "log that belongs to the old file";
    // A log left at this name would lie beside the fresh store as if it were its own, so it has to
    // move together with the old file.
    write_file(file().string() + "-wal", stray_log);

    std::filesystem::path moved;
    {
        PrefStore store(file());
        ASSERT_EQ(store.report().outcome, PrefStoreOpen::kReplacedBroken) << store.report().problem;
        EXPECT_FALSE(store.report().problem.empty());
        moved = store.report().moved_aside_to;
        // Entries of the old file must not show up in the fresh store. Only the CorruptPage case
        // ever had this key.
        EXPECT_FALSE(store.HasKey("k0"));
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(moved.parent_path(), dir_.path());
    // rfind() with position 0 tests for a prefix, so the rest of the name is left open.
    EXPECT_EQ(moved.filename().string().rfind("prefs.sqlite.broken-", 0), 0u) << moved;
    // The old file must survive byte for byte, so nothing may be written to it before it is moved.
    EXPECT_EQ(read_file(moved), original);
    EXPECT_EQ(read_file(moved.string() + "-wal"), stray_log);

    PrefStore reopened(file());
    // A second opening finds a normal store, so the replacement happens once and not on every
    // start.
    EXPECT_EQ(reopened.report().outcome, PrefStoreOpen::kOpened);
    EXPECT_EQ(reopened.GetInt("fresh", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenStore, testing::ValuesIn(kBrokenCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(StoreOpen, SecondBrokenFileDoesNotReplaceTheFirst) {
    write_file(file(), std::string(1000, 'A'));
    // The temporary store lives until the end of this statement, so its file is free again before
    // the next line overwrites it. `first` is a copy of the path and stays valid.
    const auto first = PrefStore(file()).report().moved_aside_to;
    write_file(file(), std::string(1000, 'B'));
    const auto second = PrefStore(file()).report().moved_aside_to;

    // The two moves follow each other at once, so the names must differ even then, or the second
    // file would overwrite the first.
    EXPECT_NE(first, second);
    EXPECT_EQ(read_file(first), std::string(1000, 'A'));
    EXPECT_EQ(read_file(second), std::string(1000, 'B'));
    EXPECT_EQ(broken_files().size(), 2u);
}

TEST_F(StoreOpen, StoreInUseIsLeftAlone) {
    {
        PrefStore seed(file());
        seed.SetInt("coins", 10);
        ASSERT_TRUE(seed.Save());
    }
    PrefStore first(file());  // holds the file from the start, before any write
    {
        PrefStore second(file());
        // A file in use is not a broken one: the second store falls back to memory and moves
        // nothing aside.
        EXPECT_EQ(second.report().outcome, PrefStoreOpen::kMemoryOnly);
        EXPECT_FALSE(second.persistent());
        EXPECT_TRUE(second.report().moved_aside_to.empty());
        second.SetInt("coins", 99);
        EXPECT_FALSE(second.Save());
        // A failed Save() keeps the value, so the run that came second can still read its own
        // changes.
        EXPECT_EQ(second.GetInt("coins", 0), 99);
    }
    EXPECT_TRUE(broken_files().empty());
    // The 99 set in the second store stays there. The first store still sees 10 and can go on
    // saving.
    EXPECT_EQ(first.GetInt("coins", 0), 10);
    first.SetInt("coins", 11);
    EXPECT_TRUE(first.Save());
}

TEST_F(StoreOpen, UnreachableFolderGivesAStoreInMemory) {
    // A plain file stands where the folder should be, so the folder can neither be created nor
    // entered.
    write_file(dir_ / "not-a-folder", "x");
    PrefStore store(dir_ / "not-a-folder/prefs.sqlite");
    EXPECT_EQ(store.report().outcome, PrefStoreOpen::kMemoryOnly);
    EXPECT_FALSE(store.report().problem.empty());
    store.SetString("name", "Rusty");
    EXPECT_EQ(store.GetString("name"), "Rusty");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetString("name"), "Rusty");
    // The obstacle is not the store's own file, so it must stay as it was.
    EXPECT_EQ(read_file(dir_ / "not-a-folder"), "x");
}

TEST_F(StoreOpen, WithoutAFileItIsInMemoryAndSaysSo) {
    // SQLite's name for a database without a file. Values can be set and read as usual, but Save()
    // must report failure, because nothing will last.
    PrefStore store(":memory:");
    EXPECT_EQ(store.report().outcome, PrefStoreOpen::kMemoryOnly);
    EXPECT_FALSE(store.persistent());
    store.SetInt("coins", 4);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.save_error().find("in memory only"), std::string::npos) << store.save_error();
    EXPECT_EQ(store.GetInt("coins", 0), 4);
}

// Who may read the store's files, whatever the umask and whatever an older build left.
struct ModeCase {
    const char* name;
    mode_t umask;
    bool old_open_store;  // an existing store and log with mode 0644
};

const ModeCase kModeCases[] = {
    {"NewStoreUsualUmask", 022, false},
    {"NewStoreOpenUmask", 0, false},
    {"OldOpenStore", 022, true},
};

class StoreModes : public StoreOpen, public testing::WithParamInterface<ModeCase> {
protected:
    static mode_t mode_of(const std::filesystem::path& file) {
        // lstat() looks at the path itself and doesn't follow a symbolic link. The mask drops the
        // file type and keeps the nine permission bits.
        struct stat st {};
        EXPECT_EQ(::lstat(file.c_str(), &st), 0) << file;
        return st.st_mode & 0777;
    }
};

TEST_P(StoreModes, FilesAndNewFoldersAreTheOwnersOnly) {
    const auto folder = dir_ / "data";
    const auto store_file = folder / "prefs.sqlite";
    if (GetParam().old_open_store) {
        std::filesystem::create_directory(folder);
        {
            PrefStore seed(store_file);
            seed.SetInt("coins", 1);
            ASSERT_TRUE(seed.Save());
        }
        ::chmod(store_file.c_str(), 0644);
        // Leaves a log that others can read beside the old store, so the test covers tightening
        // files that already exist as well as creating new ones.
        write_file(store_file.string() + "-wal", "");
        ::chmod((store_file.string() + "-wal").c_str(), 0644);
    }
    // The umask belongs to the whole process, so the old value is kept and put back after the
    // block. With a umask of 0 nothing is masked out, and the modes come from the store alone.
    const mode_t previous = ::umask(GetParam().umask);
    {
        PrefStore store(store_file);
        store.SetString("name", "Rusty");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(mode_of(store_file), 0600u);
        // Checked while the store is open, since SQLite normally deletes the log when the last
        // connection closes.
        EXPECT_EQ(mode_of(store_file.string() + "-wal"), 0600u);
        // In exclusive locking mode SQLite keeps the index of the log in its own memory and needs
        // no shared file for it.
        EXPECT_FALSE(std::filesystem::exists(store_file.string() + "-shm"));
        // In the old-store case the test made the folder itself, so only a folder that the store
        // created is held to 0700.
        if (!GetParam().old_open_store) {
            EXPECT_EQ(mode_of(folder), 0700u);
        }
    }
    ::umask(previous);
    // Opens the store once more to show that the narrowed modes still let the owner read it.
    EXPECT_EQ(PrefStore(store_file).GetString("name"), "Rusty");
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreModes, testing::ValuesIn(kModeCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
