#pragma once
// The save entries of the running game, read and written in their stored formats:
// encrypted entries through SecurePrefs, plain ones directly. An entry that is absent,
// fails to decrypt or does not parse reads as its key's default; so does a list of another
// length than asked for. Writes are pending until save() makes them durable.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save_keys.hpp"

namespace eng {
class Engine;
class PrefStore;
class SecurePrefs;
}  // namespace eng

namespace game {

class SaveStore {
public:
    explicit SaveStore(eng::Engine& engine);

    int32_t integer(const TextKey& key) const;
    int64_t long_integer(const TextKey& key) const;
    float real(const TextKey& key) const;
    /// Exactly `length` values.
    std::vector<int32_t> integers(const TextKey& key, size_t length) const;
    std::vector<float> reals(const TextKey& key, size_t length) const;
    /// As many values as are stored, for the loads that accept any length.
    std::vector<int32_t> integers(const TextKey& key) const;
    /// The stored text itself (the default's when absent).
    std::string text(const TextKey& key) const;
    bool has(const TextKey& key) const;

    void set(const TextKey& key, int32_t value) { set(key, int64_t{value}); }
    void set(const TextKey& key, int64_t value);
    void set(const TextKey& key, float value);
    void set(const TextKey& key, std::span<const int32_t> values);
    void set(const TextKey& key, std::span<const float> values);
    void set_text(const TextKey& key, std::string_view text);

    int32_t get(const IntKey& key) const;
    void set(const IntKey& key, int32_t value);
    int32_t get(const PlainIntKey& key) const;
    bool has(const PlainIntKey& key) const;
    void set(const PlainIntKey& key, int32_t value);

    /// Makes every write so far durable (one flush of the store).
    void save();

private:
    /// The stored text parsed by `parse`, else the default's.
    template <class T>
    T read(const TextKey& key, std::optional<T> (*parse)(std::string_view)) const;
    template <class T>
    std::vector<T> read_list(const TextKey& key, std::optional<size_t> length,
                             std::optional<T> (*parse)(std::string_view)) const;

    eng::SecurePrefs& secure_;
    eng::PrefStore& plain_;
};

}  // namespace game
