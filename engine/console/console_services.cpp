// Requests that read the trace, script the random draws and advertisements, and reach the
// save store and the screen.

#include <deque>

#include "engine/console/console.hpp"
#include "engine/console/request_args.hpp"
#include "engine/console/request_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/ads.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"

namespace eng {

using json = nlohmann::json;

namespace {

/// The entry under `key` as its own kind: a text, a whole number, or null when absent.
/// Both stores give the caller's default for an entry of the other kind, so two
/// different defaults tell the kinds apart.
template <class Store>
json stored_value(const Store& store, const std::string& key) {
    if (!store.HasKey(key)) return nullptr;
    const std::string a = store.GetString(key, "a"), b = store.GetString(key, "b");
    if (a == b) return a;
    const int32_t x = store.GetInt(key, 0), y = store.GetInt(key, 1);
    if (x == y) return x;
    return nullptr;
}

template <class Store>
void store_value(Store& store, const std::string& key, const json& value) {
    if (value.is_string()) {
        store.SetString(key, value.get<std::string>());
    } else if (value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX) {
        store.SetInt(key, value.get<int32_t>());
    } else {
        RequestArgs::wrong("value", "must be a text or a 32-bit whole number");
    }
}

}  // namespace

Console::Value Console::events(const json& r) {
    RequestArgs args(r, {"since"});
    const int64_t since = args.has("since") ? args.integer("since", 0, INT64_MAX) : 0;
    return engine_.trace().since(since);
}

Console::Value Console::random(const json& r) {
    RequestArgs args(r, {"queue"});
    std::deque<double> values;
    for (const json& v : args.list("queue")) {
        if (!v.is_number()) RequestArgs::wrong("queue", "must hold numbers only");
        values.push_back(v.get<double>());
    }
    engine_.random().queue(std::move(values));
    return std::nullopt;
}

Console::Value Console::seed(const json& r) {
    const json& v = RequestArgs(r, {"value"}).need("value");
    if (v.is_number_unsigned() || (v.is_number_integer() && v.get<int64_t>() >= 0))
        engine_.random().seed(v.get<uint64_t>());
    else
        RequestArgs::wrong("value", "must be a whole number from 0");
    return std::nullopt;
}

Console::Value Console::ads(const json& r) {
    std::deque<AdOutcome> next;
    for (const json& v : RequestArgs(r, {"next"}).list("next")) {
        const auto outcome = v.is_string() ? scripted_outcome(v.get<std::string>()) : std::nullopt;
        if (!outcome)
            RequestArgs::wrong("next",
                               "must hold \"reward\", \"fail\", \"cancel\" or \"unavailable\"");
        next.push_back(*outcome);
    }
    engine_.ads().script(next);
    return std::nullopt;
}

Console::Value Console::prefs_get(const json& r) {
    RequestArgs args(r, {"key", "secure"});
    const std::string key = args.text("key");
    if (args.flag("secure", false)) return stored_value(engine_.secure_prefs(), key);
    return stored_value(engine_.prefs(), key);
}

Console::Value Console::prefs_set(const json& r) {
    RequestArgs args(r, {"key", "value", "secure"});
    const std::string key = args.text("key");
    if (args.flag("secure", false)) {
        if (engine_.secure_prefs().locked())
            throw RequestError("the secure store is locked: " + engine_.secure_prefs().problem());
        store_value(engine_.secure_prefs(), key, args.need("value"));
    } else {
        store_value(engine_.prefs(), key, args.need("value"));
    }
    // Ok only for a value that lasts: a store in memory or protected saves nothing.
    if (!engine_.prefs().Save()) throw RequestError("not saved: " + engine_.prefs().save_error());
    return std::nullopt;
}

Console::Value Console::screenshot(const json& r) {
    const std::string file = RequestArgs(r, {"file"}).text("file");
    std::string error;
    if (!engine_.screenshots().write(engine_.backend(), file, error)) throw RequestError(error);
    return std::nullopt;
}

}  // namespace eng
