#pragma once
// The store's schema, its migrations and its SQL: the one place that knows the table.
#include "engine/store/sqlite_check.hpp"
#include "engine/store/sqlite_handle.hpp"

namespace eng::store_detail {

inline constexpr int kPrefSchemaVersion = 1;

// Values of the `kind` column.
inline constexpr int kKindInt = 0;
inline constexpr int kKindText = 1;

// Brings the database to kPrefSchemaVersion. A newer version, or tables without a version
// (another program's database), make the file unusable rather than be touched.
Check migrate_prefs_schema(sqlite3* db);

struct PrefStatements {
    Statement select;  // ?1 key -> kind, value
    Statement upsert;  // ?1 key, ?2 kind, ?3 value
    Statement erase;   // ?1 key
    Statement begin, commit, rollback;
};

// Fails as unusable when the table does not have the shape this build expects.
Check prepare_pref_statements(sqlite3* db, PrefStatements& out);

}  // namespace eng::store_detail
