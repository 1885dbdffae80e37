/*
 * Moves typed game values between memory and two preference stores. Numbers and lists travel as
 * text: a read fetches the entry through text(), parses it and turns to the key's default when
 * that fails, while a write is formatted and ends in set_text(). The IntKey and PlainIntKey
 * overloads skip the text step and use their store's integer calls directly. Setters compare with
 * the stored value first, and save() must follow the writes.
 */
#include "game/core/save_store.hpp"

#include "engine/core/engine.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secure_prefs.hpp"
#include "game/core/save_text.hpp"

namespace game {

SaveStore::SaveStore(eng::Engine& engine)
    : secure_(engine.secure_prefs()), plain_(engine.prefs()) {}

template <class T>
T SaveStore::read(const TextKey& key, std::optional<T> (*parse)(std::string_view)) const {
    if (const std::optional<T> value = parse(text(key))) return *value;
    // The default is dereferenced unchecked, so a key read through here must carry a fallback that
    // parses as T.
    return *parse(key.fallback);
}

template <class T>
std::vector<T> SaveStore::read_list(const TextKey& key, std::optional<size_t> length,
                                    std::optional<T> (*parse)(std::string_view)) const {
    const auto fits = [&](const std::optional<std::vector<T>>& values) {
        return values && (!length || values->size() == *length);
    };
    // An empty stored text splits into one empty piece, which the number parsers reject, so it
    // leads to the default too.
    std::optional<std::vector<T>> values = parse_list(text(key), parse);
    // The stored list is replaced whole, not patched: asked for 3 values, a stored "1,2" is
    // dropped and all three come from the default.
    if (!fits(values)) values = parse_list(key.fallback, parse);
    // A default of another length than the caller's table is a programming fault; the
    // table keeps zeros rather than reading past the list.
    if (!fits(values)) values = std::vector<T>(length.value_or(0));
    return *values;
}

int32_t SaveStore::integer(const TextKey& key) const {
    return read(key, &parse_int32);
}

int64_t SaveStore::long_integer(const TextKey& key) const {
    return read(key, &parse_int64);
}

float SaveStore::real(const TextKey& key) const {
    return read(key, &parse_float);
}

std::vector<int32_t> SaveStore::integers(const TextKey& key, size_t length) const {
    return read_list(key, std::optional(length), &parse_int32);
}

std::vector<float> SaveStore::reals(const TextKey& key, size_t length) const {
    return read_list(key, std::optional(length), &parse_float);
}

std::vector<int32_t> SaveStore::integers(const TextKey& key) const {
    return read_list(key, std::nullopt, &parse_int32);
}

std::string SaveStore::text(const TextKey& key) const {
    return secure_.GetString(key.name, key.fallback);
}

void SaveStore::set(const TextKey& key, int64_t value) {
    set_text(key, format_value(value));
}

void SaveStore::set(const TextKey& key, float value) {
    // set_text() compares texts, so a float that changed only beyond the 7 formatted digits counts
    // as unchanged.
    set_text(key, format_value(value));
}

void SaveStore::set(const TextKey& key, std::span<const int32_t> values) {
    set_text(key, format_list(values));
}

void SaveStore::set(const TextKey& key, std::span<const float> values) {
    set_text(key, format_list(values));
}

// A write of the value already stored is dropped, so that saving what did not change
// (the clock does each second) commits nothing. The defaults read back differ from the
// value, so an absent entry is always written.
void SaveStore::set_text(const TextKey& key, std::string_view text) {
    // The text plus one NUL is longer than the text and so cannot equal it: for "5" the default is
    // two characters long.
    std::string absent(text);
    absent.push_back('\0');
    if (secure_.GetString(key.name, absent) == text) return;
    secure_.SetString(key.name, text);
}

int32_t SaveStore::get(const IntKey& key) const {
    return secure_.GetInt(key.name, key.fallback);
}

void SaveStore::set(const IntKey& key, int32_t value) {
    // ~value flips every bit and so differs from value (5 gives -6), which makes an absent entry
    // fail the test and get written.
    if (secure_.GetInt(key.name, ~value) == value) return;
    secure_.SetInt(key.name, value);
}

int32_t SaveStore::get(const PlainIntKey& key) const {
    return plain_.GetInt(key.name, key.fallback);
}

bool SaveStore::has(const TextKey& key) const {
    return secure_.HasKey(key.name);
}

bool SaveStore::has(const PlainIntKey& key) const {
    return plain_.HasKey(key.name);
}

void SaveStore::set(const PlainIntKey& key, int32_t value) {
    if (plain_.GetInt(key.name, ~value) == value) return;
    plain_.SetInt(key.name, value);
}

void SaveStore::save() {
    plain_.Save();
}

}  // namespace game
