/*
 * Layers unsaved changes in memory over the rows of one SQLite table. Setters and deletes touch
 * only pending_; reads ask pending_ first and the table second, so a change is visible before it
 * is saved. Save hands over to write_pending, which tries one transaction for the entries that
 * have not failed before and separate ones for the rest, then drops what was written from
 * pending_. The write helpers return errors as strings, empty meaning success. A key in failing_
 * is also still in pending_.
 */
#include "engine/store/pref_store.hpp"

#include <sqlite3.h>

#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.hpp"
#include "engine/store/pref_open.hpp"

namespace eng {
namespace {

using store_detail::kKindInt;
using store_detail::kKindText;

// Leaves a cached statement ready for its next use whichever way we leave.
class ResetOnExit {
public:
    // SQLite refuses new bindings on a stepped statement until it is reset, and a SELECT left on
    // its row keeps a read transaction open. Resetting keeps the old bindings, whose text may be
    // gone by then, so each use must bind its parameters again before stepping.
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

// Empty when the statement ran to its end, else what went wrong.
std::string step_once(sqlite3* db, sqlite3_stmt* statement) {
    if (statement == nullptr) return "no statement";
    const ResetOnExit reset(statement);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return {};
    // The message is built before the reset runs, while the connection still holds this step's
    // error. A returned row also ends up here, so pass only statements that give none.
    return fmt::format("{}: {}", sqlite3_sql(statement), sqlite3_errmsg(db));
}

}  // namespace

// If even the in-memory database could not be opened, db_ and the statements may be null: lookup
// then finds only pending entries, and write returns an error.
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

// Members go in reverse order of declaration, so the statements are released before db_, the
// connection they belong to.
PrefStore::~PrefStore() = default;

void PrefStore::SetInt(std::string_view key, std::int32_t value) noexcept {
    set_pending(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) noexcept {
    try {
        set_pending(key, std::string(value));
    } catch (const std::exception& e) {
        log_error("prefs: cannot set {}: {}", key, e.what());
    }
}

void PrefStore::DeleteKey(std::string_view key) noexcept {
    // A deletion is itself a pending entry: it hides the saved row from reads at once and becomes
    // a DELETE at the next Save. Merely removing the key from pending_ would let the saved value
    // show again.
    set_pending(key, std::monostate{});
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t default_value) const noexcept {
    try {
        const auto entry = lookup(key);
        if (const auto* value = std::get_if<std::int32_t>(&entry)) return *value;
    } catch (const std::exception& e) {
        log_error("prefs: cannot read {}: {}", key, e.what());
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
        log_error("prefs: cannot read {}: {}", key, e.what());
        return {};
    }
}

bool PrefStore::HasKey(std::string_view key) const noexcept {
    try {
        return !std::holds_alternative<std::monostate>(lookup(key));
    } catch (const std::exception& e) {
        log_error("prefs: cannot read {}: {}", key, e.what());
        return false;
    }
}

bool PrefStore::Save() noexcept {
    try {
        save_error_.clear();
        if (report_.outcome == PrefStoreOpen::kProtected) {
            save_error_ = "the store is protected: " + report_.problem;
            return false;
        }
        // A memory-only store runs the write too: entries move into the in-memory table, where
        // lookup finds them, and only the answer is false. A protected store has returned above,
        // so its changes stay in pending_.
        if (!pending_.empty()) write_pending();
        if (!persistent()) {
            save_error_ = "the store is in memory only: " + report_.problem;
            return false;
        }
        return pending_.empty();
    } catch (const std::exception& e) {
        save_error_ = e.what();
        log_error("prefs: save failed: {}", e.what());
        return false;
    }
}

void PrefStore::protect(std::string why) {
    report_.outcome = PrefStoreOpen::kProtected;
    report_.problem = std::move(why);
    log_error("prefs: {} is protected ({}); nothing will be saved in this run",
              report_.path.string(), report_.problem);
}

std::vector<std::pair<std::string, std::string>> PrefStore::SavedTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    if (!db_) return texts;
    sqlite3_stmt* raw = nullptr;
    const auto sql = fmt::format("SELECT key, value FROM entries WHERE kind = {}", kKindText);
    if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        log_error("prefs: cannot list entries: {}", sqlite3_errmsg(db_.get()));
        return texts;
    }
    const store_detail::Statement statement(raw);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 1) != SQLITE_TEXT) continue;
        const auto column = [raw](int i) {
            // Blob plus byte count keeps text with embedded zero bytes whole. SQLite gives a null
            // pointer for zero length, which std::string must not receive.
            const auto* text = static_cast<const char*>(sqlite3_column_blob(raw, i));
            return std::string(text != nullptr ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(raw, i)));
        };
        texts.emplace_back(column(0), column(1));
    }
    return texts;
}

void PrefStore::set_pending(std::string_view key, Entry entry) noexcept {
    try {
        if (auto it = pending_.find(key); it != pending_.end()) {
            // Only the latest change per key is kept: setting 1, then 2, then deleting leaves one
            // deletion. A key already in failing_ stays there, so its new value is still tried
            // alone at the next save.
            it->second = std::move(entry);
        } else {
            pending_.emplace(std::string(key), std::move(entry));
        }
    } catch (const std::exception& e) {
        log_error("prefs: cannot set {}: {}", key, e.what());
    }
}

PrefStore::Entry PrefStore::lookup(std::string_view key) const {
    // A pending deletion returns here as monostate, so an older saved row cannot show through.
    if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
    sqlite3_stmt* statement = select_.get();
    if (statement == nullptr) return {};
    const ResetOnExit reset(statement);
    if (bind_text(statement, 1, key) != SQLITE_OK) return {};
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) {
            log_error("prefs: cannot read {}: {}", key, sqlite3_errmsg(db_.get()));
        }
        return {};
    }
    const int kind = sqlite3_column_int(statement, 0);
    const int type = sqlite3_column_type(statement, 1);
    // Anything else was not written by this store: treat it as absent.
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const auto value = sqlite3_column_int64(statement, 1);
        // The column can hold 64 bits. A stored 3000000000 exceeds the maximum of 2147483647 and
        // counts as absent, so the caller gets its default instead of a truncated number.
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

// The statement must match the entry: a number or text fills the three parameters of the upsert,
// while a deletion binds just the key because the DELETE has one parameter. Text is bound without
// a copy, so key and entry must stay alive until the step is done, as the elements of pending_ do.
std::string PrefStore::bind_and_step(sqlite3_stmt* statement, std::string_view key,
                                     const Entry& entry) {
    const auto bind_failed = [&] {
        return fmt::format("binding {}: {}", key, sqlite3_errmsg(db_.get()));
    };
    if (statement == nullptr) return "no statement";
    if (bind_text(statement, 1, key) != SQLITE_OK) return bind_failed();
    if (const auto* number = std::get_if<std::int32_t>(&entry)) {
        if (sqlite3_bind_int(statement, 2, kKindInt) != SQLITE_OK ||
            sqlite3_bind_int(statement, 3, *number) != SQLITE_OK) {
            return bind_failed();
        }
    } else if (const auto* text = std::get_if<std::string>(&entry)) {
        if (sqlite3_bind_int(statement, 2, kKindText) != SQLITE_OK ||
            bind_text(statement, 3, *text) != SQLITE_OK) {
            return bind_failed();
        }
    }
    return step_once(db_.get(), statement);
}

std::string PrefStore::write(const std::vector<Pending::const_iterator>& entries) {
    if (!db_) return "no database";
    if (auto error = step_once(db_.get(), begin_.get()); !error.empty()) return error;
    std::string error;
    for (const auto& it : entries) {
        auto* statement =
            std::holds_alternative<std::monostate>(it->second) ? erase_.get() : upsert_.get();
        error = bind_and_step(statement, it->first, it->second);
        if (!error.empty()) break;
    }
    if (error.empty()) error = step_once(db_.get(), commit_.get());
    if (error.empty()) return {};
    // A failed statement or commit may already have ended the transaction.
    if (sqlite3_get_autocommit(db_.get()) == 0) step_once(db_.get(), rollback_.get());
    return error;
}

void PrefStore::write_pending() {
    std::vector<Pending::const_iterator> batch;
    std::vector<Pending::const_iterator> alone;
    // With a, b and c pending and b in failing_, batch is a and c, and alone is b. If the batch
    // fails, alone becomes b, a, c and each gets its own transaction.
    for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
        (failing_.contains(it->first) ? alone : batch).push_back(it);
    }
    std::vector<Pending::const_iterator> written;
    if (!batch.empty()) {
        if (write(batch).empty()) {
            written = batch;
        } else {
            // Whatever made the transaction fail must not hold back the other entries.
            alone.insert(alone.end(), batch.begin(), batch.end());
        }
    }
    std::vector<std::string> newly_failing;
    for (const auto& it : alone) {
        auto error = write({it});
        if (error.empty()) {
            failing_.erase(it->first);
            written.push_back(it);
        } else if (failing_.insert_or_assign(it->first, std::move(error)).second) {
            // insert_or_assign reports true only for a key that was not in failing_, so an entry
            // that fails at save after save is logged once until it is written, while its stored
            // error is kept current.
            newly_failing.push_back(it->first);
        }
    }
    if (!newly_failing.empty()) {
        log_error("prefs: cannot save {} ({}); kept pending, the other entries are saved",
                  fmt::join(newly_failing, ", "), failing_.at(newly_failing.front()));
    }
    // Erased only now because batch and alone hold iterators into pending_. Map erasure
    // invalidates just the erased element's iterator, and no entry is in written twice, since a
    // failed batch is not copied there.
    for (const auto& it : written) pending_.erase(it);
    if (!pending_.empty()) {
        // Whatever is still pending failed on its own above, so failing_ has at least one key.
        // With four entries written and one left, the text says 1 of 5.
        const auto& [key, error] = *failing_.begin();
        save_error_ = fmt::format("{} of {} entries not saved, {} among them: {}", pending_.size(),
                                  pending_.size() + written.size(), key, error);
    }
}

}  // namespace eng
