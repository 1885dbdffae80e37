#include "engine/store/pref_store.hpp"

#include <sqlite3.h>

#include <limits>

#include <spdlog/spdlog.h>

#include "engine/store/pref_open.hpp"

namespace eng {
namespace {

using store_detail::kKindInt;
using store_detail::kKindText;

// Leaves a cached statement ready for its next use whichever way we leave.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

int bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL, not the empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    // Static: the text outlives the step, and a copy would cost every save.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool step_once(sqlite3* db, sqlite3_stmt* statement) {
    if (statement == nullptr) return false;
    const ResetOnExit reset(statement);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    spdlog::error("prefs: {} failed: {}", sqlite3_sql(statement), sqlite3_errmsg(db));
    return false;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file, PrefStoreOptions options) {
    auto opened = store_detail::open_prefs(file, options);
    db_ = std::move(opened.db);
    select_ = std::move(opened.statements.select);
    upsert_ = std::move(opened.statements.upsert);
    erase_ = std::move(opened.statements.erase);
    begin_ = std::move(opened.statements.begin);
    commit_ = std::move(opened.statements.commit);
    rollback_ = std::move(opened.statements.rollback);
    report_ = std::move(opened.report);
}

PrefStore::~PrefStore() = default;

void PrefStore::SetInt(std::string_view key, std::int32_t value) noexcept {
    set_pending(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) noexcept {
    try {
        set_pending(key, std::string(value));
    } catch (const std::exception& e) {
        spdlog::error("prefs: cannot set {}: {}", key, e.what());
    }
}

void PrefStore::DeleteKey(std::string_view key) noexcept {
    set_pending(key, std::monostate{});
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t default_value) const noexcept {
    try {
        const auto entry = lookup(key);
        if (const auto* value = std::get_if<std::int32_t>(&entry)) return *value;
    } catch (const std::exception& e) {
        spdlog::error("prefs: cannot read {}: {}", key, e.what());
    }
    return default_value;
}

std::string PrefStore::GetString(std::string_view key,
                                 std::string_view default_value) const noexcept {
    try {
        auto entry = lookup(key);
        if (auto* value = std::get_if<std::string>(&entry)) return std::move(*value);
        return std::string(default_value);
    } catch (const std::exception& e) {
        spdlog::error("prefs: cannot read {}: {}", key, e.what());
        return {};
    }
}

bool PrefStore::HasKey(std::string_view key) const noexcept {
    try {
        return !std::holds_alternative<std::monostate>(lookup(key));
    } catch (const std::exception& e) {
        spdlog::error("prefs: cannot read {}: {}", key, e.what());
        return false;
    }
}

bool PrefStore::Save() noexcept {
    try {
        if (pending_.empty()) return persistent();
        if (!write_pending()) return false;
        pending_.clear();
        return persistent();
    } catch (const std::exception& e) {
        spdlog::error("prefs: save failed: {}", e.what());
        return false;
    }
}

void PrefStore::set_pending(std::string_view key, Entry entry) noexcept {
    try {
        if (auto it = pending_.find(key); it != pending_.end()) {
            it->second = std::move(entry);
        } else {
            pending_.emplace(std::string(key), std::move(entry));
        }
    } catch (const std::exception& e) {
        spdlog::error("prefs: cannot set {}: {}", key, e.what());
    }
}

PrefStore::Entry PrefStore::lookup(std::string_view key) const {
    if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
    sqlite3_stmt* statement = select_.get();
    if (statement == nullptr) return {};
    const ResetOnExit reset(statement);
    if (bind_text(statement, 1, key) != SQLITE_OK) return {};
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) {
            spdlog::error("prefs: cannot read {}: {}", key, sqlite3_errmsg(db_.get()));
        }
        return {};
    }
    const int kind = sqlite3_column_int(statement, 0);
    const int type = sqlite3_column_type(statement, 1);
    // Anything else was not written by this store: treat it as absent.
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const auto value = sqlite3_column_int64(statement, 1);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return {};
        }
        return static_cast<std::int32_t>(value);
    }
    if (kind == kKindText && type == SQLITE_TEXT) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 1));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 1));
        return std::string(text != nullptr ? text : "", size);
    }
    return {};
}

bool PrefStore::bind_and_step(sqlite3_stmt* statement, std::string_view key, const Entry& entry) {
    if (statement == nullptr || bind_text(statement, 1, key) != SQLITE_OK) return false;
    if (const auto* number = std::get_if<std::int32_t>(&entry)) {
        if (sqlite3_bind_int(statement, 2, kKindInt) != SQLITE_OK ||
            sqlite3_bind_int(statement, 3, *number) != SQLITE_OK) {
            return false;
        }
    } else if (const auto* text = std::get_if<std::string>(&entry)) {
        if (sqlite3_bind_int(statement, 2, kKindText) != SQLITE_OK ||
            bind_text(statement, 3, *text) != SQLITE_OK) {
            return false;
        }
    }
    return step_once(db_.get(), statement);
}

bool PrefStore::write_pending() {
    if (!db_) return false;
    if (!step_once(db_.get(), begin_.get())) return false;
    bool written = true;
    for (const auto& [key, entry] : pending_) {
        auto* statement =
            std::holds_alternative<std::monostate>(entry) ? erase_.get() : upsert_.get();
        if (!bind_and_step(statement, key, entry)) {
            written = false;
            break;
        }
    }
    if (written && step_once(db_.get(), commit_.get())) return true;
    // A failed statement or commit may already have ended the transaction.
    if (sqlite3_get_autocommit(db_.get()) == 0) step_once(db_.get(), rollback_.get());
    spdlog::error("prefs: save of {} entries failed; they stay pending", pending_.size());
    return false;
}

}  // namespace eng
