// The store's Save of a typical tick (12 secure entries, durable) against a bare SQLite WAL
// commit of the same rows with synchronous=FULL: both pay one device flush, and the store
// should add little to it. Wall time, since the flush is time spent waiting, not computing.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"

namespace {

constexpr int kEntries = 12;

// Owns a fresh directory under the system's temporary path and removes it with its contents at the
// end of its scope. Copying is off, since two owners would both remove the same path.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X in the string itself, so it needs a writable copy, and path_
        // takes the result only when the call succeeds.
        auto pattern =
            (std::filesystem::temp_directory_path() / "scrapheart-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string key_of(int i) {
    return "station." + std::to_string(i) + ".state";
}

std::string value_of(int i, long tick) {
    return "{\"level\":" + std::to_string(i) + ",\"tick\":" + std::to_string(tick) + "}";
}

void BM_SecurePrefsSave(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the store and the secure layer that use
    // files in it.
    const TempDir dir;
    eng::PrefStore store(dir / "prefs.sqlite");
    eng::SecurePrefs secure(store, dir / "prefs.key");
    std::array<std::string, kEntries> keys;
    for (int i = 0; i < kEntries; ++i) keys[static_cast<std::size_t>(i)] = key_of(i);
    long tick = 0;
    for (auto _ : state) {
        // The tick is part of every value, so no iteration sets the same strings as the one
        // before: entry 3 goes from {"level":3,"tick":1} to {"level":3,"tick":2}.
        ++tick;
        for (int i = 0; i < kEntries; ++i) {
            secure.SetString(keys[static_cast<std::size_t>(i)], value_of(i, tick));
        }
        if (!secure.Save()) state.SkipWithError("save failed");
    }
}

struct Row {
    std::string key, value;
};

// The rows exactly as the store writes them: hashed keys and sealed values.
std::vector<Row> stored_rows() {
    const TempDir dir;
    {
        // The inner scope destroys both objects before SQLite opens the same file below.
        eng::PrefStore store(dir / "prefs.sqlite");
        eng::SecurePrefs secure(store, dir / "prefs.key");
        for (int i = 0; i < kEntries; ++i) secure.SetString(key_of(i), value_of(i, 1000));
        store.Save();
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &select, nullptr);
    std::vector<Row> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        // SQLite's text pointers last only until the next step or the finalize, so each row is
        // copied into strings here.
        rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(select, 1))});
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

void BM_BareSqliteCommit(benchmark::State& state) {
    const auto rows = stored_rows();
    const TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir / "bare.sqlite").c_str(), &db);
    // The table has to exist before the insert is prepared, because SQLite compiles a statement
    // against the current schema.
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                 " value ANY NOT NULL) STRICT, WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *begin = nullptr, *insert = nullptr, *commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, 1, ?2)",
                       -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    // An error set before the loop makes it run no iterations. The finalize calls below still run,
    // and accept a null statement.
    if (rows.size() != kEntries || begin == nullptr || insert == nullptr || commit == nullptr) {
        state.SkipWithError("setup failed");
    }
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (const auto& row : rows) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because rows
            // is const and outlives the statement.
            sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, row.value.data(), static_cast<int>(row.value.size()),
                              SQLITE_STATIC);
            sqlite3_step(insert);
            // A stepped statement must be reset before it can be bound again for the next row.
            sqlite3_reset(insert);
        }
        if (sqlite3_step(commit) != SQLITE_DONE) state.SkipWithError("commit failed");
        sqlite3_reset(commit);
    }
    // Statements go before the connection, as sqlite3_close refuses to close while one is still
    // open.
    sqlite3_finalize(begin);
    sqlite3_finalize(insert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}

BENCHMARK(BM_SecurePrefsSave)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareSqliteCommit)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Interleaved repetitions, so that both see the same disk and the same machine load;
    // a flag given on the command line still wins.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args;
    args.reserve(static_cast<std::size_t>(argc) + 1);
    for (int i = 0; i < argc; ++i) {
        args.push_back(argv[i]);
        // Placed right after the program name, so the user's own flags are parsed later and
        // override it.
        if (i == 0) args.push_back(interleave.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
