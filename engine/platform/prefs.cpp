#include "engine/platform/prefs.hpp"

#include <sodium.h>

#include <array>

#include "engine/core/log.hpp"

namespace eng {

namespace {

std::filesystem::path store_file(const std::filesystem::path& data_dir) {
    return data_dir.empty() ? std::filesystem::path(":memory:") : data_dir / PrefStore::kFileName;
}

PrefStore& reported(PrefStore& store) {
    const PrefStoreReport& r = store.report();
    if (r.outcome == PrefStoreOpen::kReplacedBroken)
        log_warn("save store {} could not be used ({}): kept as {}, a new store started",
                 r.path.string(), r.problem, r.moved_aside_to.string());
    else if (r.outcome == PrefStoreOpen::kMemoryOnly && r.path != ":memory:")
        log_error("save store {} not used ({}): nothing will be saved", r.path.string(), r.problem);
    return store;
}

SecurePrefs open_secure(PrefStore& store, const std::filesystem::path& secret_file) {
    if (!secret_file.empty()) return SecurePrefs(store, secret_file);
    if (sodium_init() < 0) return SecurePrefs(store, std::filesystem::path());
    std::array<unsigned char, SecretKey::kSize> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return SecurePrefs(store, SecretKey::from_bytes(bytes));
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& data_dir, const std::filesystem::path& secret_file,
             bool volatile_saves)
    : plain_(store_file(data_dir), PrefStoreOptions{volatile_saves}),
      secure_(open_secure(reported(plain_), secret_file)) {
    if (secure_.locked()) log_error("secure preferences locked: {}", secure_.problem());
}

}  // namespace eng
