#pragma once
// Preferences that casual editing of the store can neither read nor change unnoticed.
//
// A key is kept as its keyed hash (BLAKE2b), so the store shows no names. A value is kept
// encrypted and authenticated (XChaCha20-Poly1305, a fresh random nonce per write) and bound
// to its key: a value that was edited, moved to another key or written with another secret
// fails to decrypt and reads as absent, i.e. as the caller's default, and is logged once per
// key and run. This hides values from players poking at the file; it is no defence against
// someone who has the key file.
//
// A store whose secure entries all fail to open was written with another key: the key file
// was lost or replaced. Opening such a store protects it (PrefStore::protect): the run
// plays in memory and nothing is written, so putting the key file back brings the old
// entries, plain and secure, back.
//
// Entries live in the wrapped PrefStore and share its durability: they last once it is saved.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/nonce_pool.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/secret_key.hpp"

namespace eng {

class SecurePrefs {
public:
    // `store` must outlive the wrapper.
    SecurePrefs(PrefStore& store, const SecretKey& secret);
    // Loads or creates the secret in `key_file`. Without it the wrapper is locked: reads
    // give the default, writes are dropped, and problem() says why.
    SecurePrefs(PrefStore& store, const std::filesystem::path& key_file);
    ~SecurePrefs();
    SecurePrefs(const SecurePrefs&) = delete;
    SecurePrefs& operator=(const SecurePrefs&) = delete;

    void SetString(std::string_view key, std::string_view value) noexcept;
    std::string GetString(std::string_view key, std::string_view default_value = {}) const noexcept;
    void SetInt(std::string_view key, std::int32_t value) noexcept;
    std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const noexcept;
    // False for a value that does not decrypt, as reads treat it.
    bool HasKey(std::string_view key) const noexcept;
    void DeleteKey(std::string_view key) noexcept;
    bool Save() noexcept { return store_.Save(); }

    bool locked() const { return locked_; }
    const std::string& problem() const { return problem_; }

    // The store key that `key` is kept under: deterministic for one secret.
    std::string stored_key(std::string_view key) const;

private:
    static constexpr std::size_t kSubkeySize = 32;

    void use_secret(const SecretKey& secret);
    void set(std::string_view key, char kind, std::string_view payload) noexcept;
    // The decrypted payload of an entry of `kind`, if it is there and intact.
    std::optional<std::string> get(std::string_view key, char kind) const;
    // The kind byte and payload of `text` stored under `name`, if it opens with this secret.
    std::optional<std::string> open_sealed(std::string_view name, std::string_view text) const;
    void report_unreadable(std::string_view key, const std::string& name) const;
    // `key_name` says which key failed, for the report.
    void protect_entries_it_cannot_open(const std::string& key_name);
    // Shaped like an entry of some SecurePrefs, whatever its secret.
    static bool looks_sealed(std::string_view name, std::string_view text);

    PrefStore& store_;
    // Separate keys derived from the secret: one for hashing names, one for encrypting.
    std::array<unsigned char, kSubkeySize> name_key_{};
    std::array<unsigned char, kSubkeySize> value_key_{};
    store_detail::NoncePool nonces_;
    bool locked_ = true;
    std::string problem_;
    mutable std::set<std::string, std::less<>> reported_;  // unreadable keys logged so far
};

}  // namespace eng
