#pragma once
// Owning handles for SQLite objects, usable without including sqlite3.h.
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace eng::store_detail {

struct CloseDatabase {
    void operator()(sqlite3* db) const noexcept;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept;
};

using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

}  // namespace eng::store_detail
