#pragma once
// Sorting SQLite failures by what opening a store should do about them.
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;

namespace eng::store_detail {

enum class Verdict {
    kUsable,
    kUnusableFile,  // the file itself is at fault: move it aside
    kUnavailable,   // the surroundings are (lock, permissions, disk): leave the file alone
};

struct Check {
    Verdict verdict = Verdict::kUsable;
    std::string problem;

    bool ok() const { return verdict == Verdict::kUsable; }
    static Check unusable(std::string problem) {
        return {Verdict::kUnusableFile, std::move(problem)};
    }
};

// Turns a result code into a Check, naming the failed step and SQLite's message.
Check check_rc(sqlite3* db, int rc, std::string_view doing);

// Runs SQL that returns no rows.
Check exec(sqlite3* db, const char* sql);

}  // namespace eng::store_detail
