/*
 * Opens the plain store before wrapping it, since the wrapper is built on a reference to it; with
 * no data folder, SQLite's in-memory name takes the place of a path.
 */
#include "engine/platform/prefs.hpp"

#include <sodium.h>

#include <array>

namespace eng {

namespace {

std::filesystem::path store_file(const std::filesystem::path& data_dir) {
    return data_dir.empty() ? std::filesystem::path(":memory:") : data_dir / PrefStore::kFileName;
}

SecurePrefs open_secure(PrefStore& store, const std::filesystem::path& secret_file) {
    if (!secret_file.empty()) return SecurePrefs(store, secret_file);
    // sodium_init must succeed before randombytes_buf is used; otherwise an empty path is passed
    // instead of a key.
    if (sodium_init() < 0) return SecurePrefs(store, std::filesystem::path());
    std::array<unsigned char, SecretKey::kSize> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return SecurePrefs(store, SecretKey::from_bytes(bytes));
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& data_dir, const std::filesystem::path& secret_file,
             bool volatile_saves)
    : plain_(store_file(data_dir), PrefStoreOptions{volatile_saves}),
      secure_(open_secure(plain_, secret_file)) {}

}  // namespace eng
