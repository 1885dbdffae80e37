#pragma once
// Small helpers shared by the store's tests: a scratch folder and direct access to the
// database file, as a player with an SQLite browser would have.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/temp_dir.hpp"

namespace store_test {

using test_support::TempDir;

inline std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void write_file(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Names in `dir` that contain `part`.
inline std::vector<std::string> files_containing(const std::filesystem::path& dir,
                                                 const std::string& part) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) names.push_back(name);
    }
    return names;
}

// Caps the size of every file this process writes, as a nearly full disk would.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the cap then fails instead of killing us
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit capped = previous_;
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() { ::setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit previous_{};
};

// A connection of our own to a store file that no PrefStore has open.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open failed");
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error != nullptr ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + message);
        }
    }

    // Every row of `sql`, each column as text (NULL as "<null>").
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        }
        std::vector<std::vector<std::string>> result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = result.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                row.emplace_back(
                    text != nullptr
                        ? std::string(reinterpret_cast<const char*>(text),
                                      static_cast<std::size_t>(sqlite3_column_bytes(statement, i)))
                        : "<null>");
            }
        }
        sqlite3_finalize(statement);
        return result;
    }

    // Sets the text value of the entry under `key`.
    void set_value(const std::string& key, const std::string& value) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE entries SET value = ?2 WHERE key = ?1", -1, &statement,
                           nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, value.c_str(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        const int rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE || sqlite3_changes(db_) != 1)
            throw std::runtime_error("no such entry");
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace store_test
