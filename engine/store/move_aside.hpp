#pragma once
// Setting an unusable store file aside so that nothing of it is ever overwritten.
#include <filesystem>
#include <string>

namespace eng::store_detail {

struct MovedAside {
    std::filesystem::path to;  // empty when the move failed
    std::string error;
};

// Renames `file` to "<file>.broken-YYYYmmdd-HHMMSS[-n]", taking a name that neither it nor its
// -wal/-shm/-journal companions use yet, and moves the companions along: SQLite would
// otherwise replay an old log into the new store.
MovedAside move_aside(const std::filesystem::path& file);

}  // namespace eng::store_detail
