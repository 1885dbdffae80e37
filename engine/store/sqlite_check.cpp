/*
 * Maps SQLite result codes to a Check that separates a bad database file from trouble around it.
 */
#include "engine/store/sqlite_check.hpp"

#include <sqlite3.h>

#include <fmt/format.h>

namespace eng::store_detail {

Check check_rc(sqlite3* db, int rc, std::string_view doing) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return {};
    // Extended codes keep the primary code in the low byte: 266, a read error, becomes 10,
    // SQLITE_IOERR.
    const int primary = rc & 0xff;
    const auto verdict = (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
                             ? Verdict::kUnusableFile
                             : Verdict::kUnavailable;
    // Without a connection only the code's generic text is available.
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {verdict, fmt::format("{}: {} ({})", doing, message, rc)};
}

Check exec(sqlite3* db, const char* sql) {
    return check_rc(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

}  // namespace eng::store_detail
