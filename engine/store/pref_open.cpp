#include "engine/store/pref_open.hpp"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/store/file_ops.hpp"
#include "engine/store/move_aside.hpp"

namespace eng::store_detail {
namespace {

// Long enough for a game that is just quitting to let go of the file.
constexpr int kBusyTimeoutMs = 250;

constexpr std::string_view kInMemory = ":memory:";

struct Attempt {
    Database db;
    PrefStatements statements;
    Check check;
};

// SQLite takes a file shorter than a page for an empty database and would write over it.
// Only a file this open just created may be empty: a store is never 0 bytes once made.
Check check_header(const std::filesystem::path& file, bool created_here) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};  // unreadable, which opening will report
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    std::array<char, kMagic.size()> head{};
    in.read(head.data(), head.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0 && !created_here) return Check::unusable("an empty file (0 bytes)");
    if (got == 0 || std::string_view(head.data(), got) == kMagic) return {};
    return Check::unusable("not an SQLite database");
}

Check check_integrity(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    const char* sql = "PRAGMA quick_check(1)";
    if (auto c = check_rc(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr), sql); !c.ok()) {
        return c;
    }
    const Statement statement(raw);
    const int rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return check_rc(db, rc, sql);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    const std::string result = text != nullptr ? text : "";
    if (result != "ok") return Check::unusable("integrity check: " + result);
    return {};
}

Check use_wal(sqlite3* db, const PrefStoreOptions& options) {
    // Exclusive before WAL: the WAL index then lives in our memory, there is no -shm file,
    // and no other connection can open the file while we hold it.
    if (auto c = exec(db, "PRAGMA locking_mode = EXCLUSIVE"); !c.ok()) return c;
    if (auto c = check_integrity(db); !c.ok()) return c;
    const char* name = sqlite3_db_filename(db, "main");
    if (name == nullptr || *name == '\0') return {};  // in memory: nothing to journal
    sqlite3_stmt* raw = nullptr;
    const char* sql = "PRAGMA journal_mode = WAL";
    if (auto c = check_rc(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr), sql); !c.ok()) {
        return c;
    }
    const Statement statement(raw);
    if (const int rc = sqlite3_step(raw); rc != SQLITE_ROW) return check_rc(db, rc, sql);
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (mode == nullptr || std::string_view(mode) != "wal") {
        log_warn("prefs: journal mode is {}, not wal", mode != nullptr ? mode : "?");
    }
    sqlite3_wal_autocheckpoint(db, options.checkpoint_pages);
    return exec(db,
                options.volatile_saves ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
}

Attempt attempt(const std::filesystem::path& file, const PrefStoreOptions& options,
                bool created_here) {
    Attempt a;
    if (file != kInMemory) a.check = check_header(file, created_here);
    if (!a.check.ok()) return a;
    sqlite3* raw = nullptr;
    // No mutex: the store is used by one thread at a time.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    a.db.reset(raw);
    a.check = check_rc(raw, rc, "open");
    if (!a.check.ok()) return a;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    a.check = use_wal(raw, options);
    if (a.check.ok()) a.check = migrate_prefs_schema(raw);
    if (a.check.ok()) a.check = prepare_pref_statements(raw, a.statements);
    return a;
}

void close_untouched(Attempt& a) {
    a.statements = {};
    // Closing would checkpoint the log into the file; the file must stay as it was found.
    if (a.db) sqlite3_db_config(a.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    a.db.reset();
}

OpenedPrefs in_memory(PrefStoreReport report) {
    log_error("prefs: {} is not used ({}); preferences will not be saved", report.path.string(),
              report.problem);
    report.outcome = PrefStoreOpen::kMemoryOnly;
    OpenedPrefs opened;
    auto a = attempt(kInMemory, {}, true);
    opened.db = std::move(a.db);
    opened.statements = std::move(a.statements);
    opened.report = std::move(report);
    return opened;
}

OpenedPrefs opened(Attempt a, PrefStoreReport report, PrefStoreOpen outcome) {
    report.outcome = outcome;
    return {std::move(a.db), std::move(a.statements), std::move(report)};
}

// Makes the file owner-only before SQLite opens it: its -wal then takes the same mode.
// True when this call created it.
Check prepare_file(const std::filesystem::path& file, bool& created) {
    created = false;
    if (auto ec = create_private_file(file); !ec) {
        created = true;
    } else if (ec != std::errc::file_exists) {
        return {Verdict::kUnavailable, fmt::format("cannot create it: {}", ec.message())};
    }
    for (const auto suffix : {"", "-wal"}) {
        auto name = file;
        name += suffix;
        if (const auto ec = restrict_to_owner(name)) {
            log_warn("prefs: {} stays readable by others: {}", name.string(), ec.message());
        }
    }
    return {};
}

Attempt attempt_on_disk(const std::filesystem::path& file, const PrefStoreOptions& options,
                        bool& created) {
    if (auto check = prepare_file(file, created); !check.ok()) return {{}, {}, std::move(check)};
    return attempt(file, options, created);
}

}  // namespace

OpenedPrefs open_prefs(const std::filesystem::path& file, const PrefStoreOptions& options) {
    PrefStoreReport report;
    report.path = file;
    if (file == kInMemory) {
        report.problem = "no data folder was given";
        return opened(attempt(file, options, true), std::move(report), PrefStoreOpen::kMemoryOnly);
    }
    if (const auto ec = create_private_dirs(file.parent_path())) {
        report.problem = fmt::format("cannot create its folder: {}", ec.message());
        return in_memory(std::move(report));
    }
    bool created = false;
    auto first = attempt_on_disk(file, options, created);
    if (first.check.ok()) {
        return opened(std::move(first), std::move(report),
                      created ? PrefStoreOpen::kCreated : PrefStoreOpen::kOpened);
    }
    report.problem = first.check.problem;
    if (first.check.verdict == Verdict::kUnavailable) return in_memory(std::move(report));

    close_untouched(first);
    auto moved = move_aside(file);
    report.moved_aside_to = moved.to;
    if (!moved.error.empty()) {
        report.problem += "; " + moved.error;
        return in_memory(std::move(report));
    }
    log_warn("prefs: {} could not be used ({}); kept it as {} and started a new store",
             file.string(), report.problem, moved.to.string());

    auto fresh = attempt_on_disk(file, options, created);
    if (!fresh.check.ok()) {
        report.problem += "; the new store failed too: " + fresh.check.problem;
        return in_memory(std::move(report));
    }
    return opened(std::move(fresh), std::move(report), PrefStoreOpen::kReplacedBroken);
}

}  // namespace eng::store_detail
