/*
 * Releases SQLite objects for their owning handles; sqlite3_close_v2 defers closing while
 * statements remain unfinalized.
 */
#include "engine/store/sqlite_handle.hpp"

#include <sqlite3.h>

namespace eng::store_detail {

void CloseDatabase::operator()(sqlite3* db) const noexcept {
    sqlite3_close_v2(db);
}
void FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

}  // namespace eng::store_detail
