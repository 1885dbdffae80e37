#pragma once
// The game's preference store: typed entries (whole numbers or text) under text keys, kept
// in one SQLite file in the data folder.
//
// Durability. Set*/DeleteKey change only the store's pending set, which Get*/HasKey see at
// once. Save() writes the whole pending set in one transaction and returns true once it is
// on the device (one flush of the write-ahead log). So a crash loses exactly the changes
// made after the last successful Save, never part of a save. Destroying the store without
// Save discards pending changes the same way. An entry that cannot be written (too large
// for the disk) does not hold the others back: when the transaction fails, every entry is
// written on its own, the failing ones stay pending and are retried alone by later saves,
// and save_error() names them. With `volatile_saves` a save is still atomic and survives
// the process being killed, but not a power loss or OS crash; it is for simulations and
// benchmarks, never for players.
//
// Opening never fails and never overwrites: a file that is not a store this build can use
// (not a database, corrupt, another program's database, a newer schema) is moved aside to
// "<file>.broken-YYYYmmdd-HHMMSS[-n]" (with its -wal/-shm) and a fresh store takes its
// place; see report(). An empty file counts as unusable too: a store is never 0 bytes. If
// the file cannot be opened at all (locked by another running game, unreadable folder), the
// store works in memory and nothing is saved. The file, its log and missing folders are made
// readable by the owner only.
//
// One connection, held exclusively, does all reads, writes and checkpoints: SQLite before
// 3.51.3 can corrupt a WAL database when two connections write or checkpoint at once.
// Errors are logged through the engine's log, never thrown: a failed read gives the default.
// One thread at a time.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/store/sqlite_handle.hpp"

namespace eng {

struct PrefStoreOptions {
    bool volatile_saves = false;
    // The log is copied back into the file once it holds this many pages (SQLite's default).
    int checkpoint_pages = 1000;
};

enum class PrefStoreOpen {
    kOpened,          // the existing store
    kCreated,         // there was none: a new, empty store
    kReplacedBroken,  // the file was unusable: moved aside, a new empty store in its place
    kMemoryOnly,      // the file could not be used and was left alone: nothing is saved
    kProtected,       // see protect(): the file is read, never written
};

struct PrefStoreReport {
    PrefStoreOpen outcome = PrefStoreOpen::kMemoryOnly;
    std::filesystem::path path;
    std::filesystem::path moved_aside_to;  // set for kReplacedBroken
    std::string problem;                   // why the file was moved aside, left alone or protected
};

class PrefStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    explicit PrefStore(std::filesystem::path file, PrefStoreOptions options = {});
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A key holds one entry of one kind; reading it as the other kind gives the default.
    void SetInt(std::string_view key, std::int32_t value) noexcept;
    std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const noexcept;
    void SetString(std::string_view key, std::string_view value) noexcept;
    std::string GetString(std::string_view key, std::string_view default_value = {}) const noexcept;
    bool HasKey(std::string_view key) const noexcept;
    void DeleteKey(std::string_view key) noexcept;

    // True when everything set so far is in the file (on the device unless volatile);
    // otherwise save_error() says why. In a memory-only or protected store the changes are
    // kept in memory and the answer is false.
    bool Save() noexcept;
    const std::string& save_error() const { return save_error_; }

    // From now on nothing is written to the file: changes live in memory for this run only
    // and Save() fails naming `why`. For a file whose entries this run could not read back
    // and must not overwrite.
    void protect(std::string why);

    // The text entries as they are in the file, without pending changes.
    std::vector<std::pair<std::string, std::string>> SavedTexts() const;

    const PrefStoreReport& report() const { return report_; }
    bool persistent() const {
        return report_.outcome != PrefStoreOpen::kMemoryOnly &&
               report_.outcome != PrefStoreOpen::kProtected;
    }

private:
    // monostate: deleted or absent.
    using Entry = std::variant<std::monostate, std::int32_t, std::string>;

    using Pending = std::map<std::string, Entry, std::less<>>;

    Entry lookup(std::string_view key) const;
    void set_pending(std::string_view key, Entry entry) noexcept;
    void write_pending();
    // Writes `entries` in one transaction; the error, or empty once they are in the file.
    std::string write(const std::vector<Pending::const_iterator>& entries);
    std::string bind_and_step(sqlite3_stmt* statement, std::string_view key, const Entry& entry);

    store_detail::Database db_;
    // Prepared once: a save is then only binds, steps and the commit's flush.
    store_detail::Statement select_, upsert_, erase_, begin_, commit_, rollback_;
    Pending pending_;
    // Keys whose entry failed to be written: retried each on its own, so they hold back
    // nothing else, until one is written.
    std::map<std::string, std::string, std::less<>> failing_;  // key -> its error
    PrefStoreReport report_;
    std::string save_error_;
};

}  // namespace eng
