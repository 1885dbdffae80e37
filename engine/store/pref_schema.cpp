/*
 * Brings a SQLite database to the table layout this build uses, then compiles the statements that
 * work on it. Migration must succeed first, because preparing the SELECT, INSERT and DELETE
 * resolves the entries table. Failures come back as a Check: open_prefs moves the file aside on an
 * unusable verdict, but on an unavailable one leaves it alone and falls back to memory.
 */
#include "engine/store/pref_schema.hpp"

#include <sqlite3.h>

#include <array>

#include <fmt/format.h>

namespace eng::store_detail {
namespace {

// Step i takes user_version i to i + 1. Append only: a shipped step never changes.
constexpr std::array<const char*, kPrefSchemaVersion> kMigrations = {
    "CREATE TABLE entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID",
};

Check read_int(sqlite3* db, const char* sql, int& out) {
    sqlite3_stmt* raw = nullptr;
    if (auto c = check_rc(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr), sql); !c.ok()) {
        return c;
    }
    const Statement statement(raw);
    const int rc = sqlite3_step(raw);
    // Both queries passed in yield one row, so finishing without one is reported as corruption
    // instead of as a normal end.
    if (rc != SQLITE_ROW) return check_rc(db, rc == SQLITE_DONE ? SQLITE_CORRUPT : rc, sql);
    out = sqlite3_column_int(raw, 0);
    return {};
}

Check prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return check_rc(db, rc, sql);
}

}  // namespace

Check migrate_prefs_schema(sqlite3* db) {
    int version = 0;
    if (auto c = read_int(db, "PRAGMA user_version", version); !c.ok()) return c;
    if (version > kPrefSchemaVersion || version < 0) {
        return Check::unusable(
            fmt::format("schema version {} is not one this build knows (up to {})", version,
                        kPrefSchemaVersion));
    }
    if (version == kPrefSchemaVersion) return {};
    if (version == 0) {
        // sqlite_schema has a row per table, index, view or trigger. A new file has version 0 and
        // no rows and passes; version 0 with even one row stops here, before anything is written.
        int tables = 0;
        if (auto c = read_int(db, "SELECT count(*) FROM sqlite_schema", tables); !c.ok()) return c;
        if (tables != 0)
            return Check::unusable("a database of another program (no schema version)");
    }
    if (auto c = exec(db, "BEGIN IMMEDIATE"); !c.ok()) return c;
    for (int step = version; step < kPrefSchemaVersion; ++step) {
        if (auto c = exec(db, kMigrations[static_cast<std::size_t>(step)]); !c.ok()) {
            exec(db, "ROLLBACK");
            return c;
        }
    }
    const auto set_version = fmt::format("PRAGMA user_version = {}", kPrefSchemaVersion);
    if (auto c = exec(db, set_version.c_str()); !c.ok()) {
        exec(db, "ROLLBACK");
        return c;
    }
    return exec(db, "COMMIT");
}

Check prepare_pref_statements(sqlite3* db, PrefStatements& out) {
    const std::array<std::pair<const char*, Statement*>, 6> statements = {{
        {"SELECT kind, value FROM entries WHERE key = ?1", &out.select},
        {"INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)", &out.upsert},
        {"DELETE FROM entries WHERE key = ?1", &out.erase},
        {"BEGIN IMMEDIATE", &out.begin},
        {"COMMIT", &out.commit},
        {"ROLLBACK", &out.rollback},
    }};
    for (const auto& [sql, statement] : statements) {
        auto c = prepare(db, sql, *statement);
        if (c.verdict == Verdict::kUnavailable && sqlite3_errcode(db) == SQLITE_ERROR) {
            // Missing table or column in a file that claims our version.
            c.verdict = Verdict::kUnusableFile;
        }
        if (!c.ok()) return c;
    }
    return {};
}

}  // namespace eng::store_detail
