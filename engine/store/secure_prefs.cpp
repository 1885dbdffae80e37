/*
 * Seals text and integer preferences before they reach a PrefStore, and opens them again on
 * reading. Construction derives two subkeys from the secret, then tests them on the entries
 * already saved, so a wrong or missing key is noticed before the first write. Writes pass through
 * set and reads through get, and both find an entry by the hashed name from stored_key. Until
 * use_secret has succeeded locked_ stays true, and each path then drops the write or reports no
 * value.
 */
#include "engine/store/secure_prefs.hpp"

#include <sodium.h>

#include <charconv>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace eng {
namespace {

// Also part of the associated data, so a changed format byte fails both the shape check and
// decryption.
constexpr unsigned char kFormat = 1;  // first byte of every stored value
constexpr char kKindText = 's';
constexpr char kKindInt = 'i';
// The KDF takes exactly 8 context bytes; the extra one holds the literal's NUL. Another context or
// subkey number derives other keys, and entries already stored would no longer open.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "prefs-v1";
constexpr std::uint64_t kNameSubkey = 1;
constexpr std::uint64_t kValueSubkey = 2;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string to_base64(const unsigned char* data, std::size_t size) {
    // The encoded length counts a terminating NUL: 32 bytes need 43 characters, so 44 are reserved
    // and the last is dropped below.
    std::string text(sodium_base64_ENCODED_LEN(size, kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), data, size, kBase64);
    text.pop_back();  // the terminating NUL
    return text;
}

std::optional<std::vector<unsigned char>> from_base64(std::string_view text) {
    // An upper bound for any length, as the division rounds down: 43 characters reserve 10 * 3 + 3
    // = 33 bytes for the 32 they hold.
    std::vector<unsigned char> data(text.size() / 4 * 3 + 3);
    std::size_t size = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at a foreign character and still succeeds, so the
    // text counts only if the end was reached.
    if (sodium_base642bin(data.data(), data.size(), text.data(), text.size(), nullptr, &size, &end,
                          kBase64) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    data.resize(size);
    return data;
}

// The bytes of a stored value of the shape this format writes, whatever its secret.
std::optional<std::vector<unsigned char>> sealed_bytes(std::string_view text) {
    auto sealed = from_base64(text);
    // The smallest entry is 1 + 24 + 16 + 1 = 42 bytes: format, nonce, tag and the kind byte of an
    // empty payload. Checking the size first makes the look at byte 0 valid.
    if (!sealed || sealed->size() < 1 + kNonceSize + kTagSize + 1 || (*sealed)[0] != kFormat) {
        return std::nullopt;
    }
    return sealed;
}

// The value is bound to the format and to the stored key it was written under.
std::string associated_data(std::string_view stored_key) {
    // This is not stored but rebuilt from the name on reading, so a value copied under another
    // name fails authentication.
    std::string data(1, static_cast<char>(kFormat));
    data += stored_key;
    return data;
}

}  // namespace

SecurePrefs::SecurePrefs(PrefStore& store, const SecretKey& secret) : store_(store) {
    // The subkeys must exist before the check, which tries to decrypt with them. If this fails the
    // wrapper stays locked, nothing opens, and a store with sealed entries gets protected.
    use_secret(secret);
    protect_entries_it_cannot_open("the key given");
}

SecurePrefs::SecurePrefs(PrefStore& store, const std::filesystem::path& key_file) : store_(store) {
    auto loaded = SecretKey::load_or_create(key_file);
    if (loaded.key) {
        use_secret(*loaded.key);
    } else {
        problem_ = std::move(loaded.error);
        log_error("prefs: secure preferences are locked: {}", problem_);
    }
    // Runs after a failed load too. A key just made opens none of the older entries, so they are
    // protected rather than mixed with new ones.
    protect_entries_it_cannot_open(
        fmt::format("the key in {}{}", key_file.string(), loaded.created ? ", just made" : ""));
}

SecurePrefs::~SecurePrefs() {
    // Unlike a plain memset, sodium_memzero is not optimised away before the members die.
    sodium_memzero(name_key_.data(), name_key_.size());
    sodium_memzero(value_key_.data(), value_key_.size());
}

void SecurePrefs::use_secret(const SecretKey& secret) {
    // A return of 1 means libsodium was already started, so only negative values are failures.
    if (sodium_init() < 0) {
        problem_ = "libsodium cannot start";
        log_error("prefs: secure preferences are locked: {}", problem_);
        return;
    }
    crypto_kdf_derive_from_key(name_key_.data(), name_key_.size(), kNameSubkey, kKdfContext,
                               secret.bytes().data());
    crypto_kdf_derive_from_key(value_key_.data(), value_key_.size(), kValueSubkey, kKdfContext,
                               secret.bytes().data());
    // Unlocks last, once both subkeys are filled.
    locked_ = false;
}

// Hashes the name with name_key_ and encodes the 32 bytes as 43 characters. The same key gives the
// same name each time, which lets an entry be found without decrypting others.
std::string SecurePrefs::stored_key(std::string_view key) const {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), bytes_of(key), key.size(), name_key_.data(),
                       name_key_.size());
    return to_base64(hash.data(), hash.size());
}

// Builds format byte, nonce, then the encrypted kind and payload with their tag. A payload of "hi"
// makes 3 plain bytes and 1 + 24 + 3 + 16 = 44 sealed ones, stored as 59 characters.
void SecurePrefs::set(std::string_view key, char kind, std::string_view payload) noexcept {
    if (locked_) return;
    try {
        const auto name = stored_key(key);
        const auto ad = associated_data(name);
        std::vector<unsigned char> plain(1 + payload.size());
        plain[0] = static_cast<unsigned char>(kind);
        std::copy(payload.begin(), payload.end(), plain.begin() + 1);

        std::vector<unsigned char> sealed(1 + kNonceSize + plain.size() + kTagSize);
        sealed[0] = kFormat;
        // Points into the output buffer, so the nonce is stored with the value, where open_sealed
        // finds it. It must not repeat under one value_key_.
        unsigned char* nonce = sealed.data() + 1;
        nonces_.take(nonce);
        // Writes plain.size() + kTagSize bytes, exactly what is left of the buffer after the
        // nonce.
        crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, plain.data(),
                                                   plain.size(), bytes_of(ad), ad.size(), nullptr,
                                                   nonce, value_key_.data());
        sodium_memzero(plain.data(), plain.size());
        store_.SetString(name, to_base64(sealed.data(), sealed.size()));
    } catch (const std::exception& e) {
        log_error("prefs: cannot set a secure entry: {}", e.what());
    }
}

std::optional<std::string> SecurePrefs::open_sealed(std::string_view name,
                                                    std::string_view text) const {
    if (locked_) return std::nullopt;
    const auto sealed = sealed_bytes(text);
    if (!sealed) return std::nullopt;
    const auto ad = associated_data(name);
    const unsigned char* nonce = sealed->data() + 1;
    const std::size_t sealed_size = sealed->size() - 1 - kNonceSize;
    // sealed_bytes has ensured room for the tag and one byte more, so this cannot underflow and an
    // opened text has at least its kind byte.
    std::string plain(sealed_size - kTagSize, '\0');
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), nullptr, nullptr, nonce + kNonceSize,
            sealed_size, bytes_of(ad), ad.size(), nonce, value_key_.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

// Looks the entry up by its hashed name, opens it and strips the kind byte. The kind '\0' accepts
// either kind, which HasKey uses; an intact entry of the other kind gives no value and no warning.
std::optional<std::string> SecurePrefs::get(std::string_view key, char kind) const {
    if (locked_) return std::nullopt;
    const auto name = stored_key(key);
    auto plain = open_sealed(name, store_.GetString(name));
    if (!plain) {
        report_unreadable(key, name);
        return std::nullopt;
    }
    if (kind != '\0' && (*plain)[0] != kind) return std::nullopt;
    plain->erase(0, 1);
    return plain;
}

void SecurePrefs::report_unreadable(std::string_view key, const std::string& name) const {
    // A protected store was reported as a whole; absent entries are no fault.
    if (!store_.persistent() || !store_.HasKey(name)) return;
    // The insertion succeeds only the first time, which limits the warning to one per key.
    if (!reported_.emplace(key).second) return;
    log_warn(
        "prefs: secure entry {} was edited or damaged and does not open; it reads as absent "
        "until it is written again",
        key);
}

// Decides between a wrong key and single damaged entries. One entry that opens proves the key
// right, so the rest are left to report_unreadable; only when every sealed entry fails is the
// store protected.
void SecurePrefs::protect_entries_it_cannot_open(const std::string& key_name) {
    if (!store_.persistent()) return;
    std::size_t sealed = 0;
    for (const auto& [name, text] : store_.SavedTexts()) {
        if (!looks_sealed(name, text)) continue;
        if (open_sealed(name, text)) return;
        ++sealed;
    }
    // A store without sealed entries, as on a first run, stays writable.
    if (sealed == 0) return;
    store_.protect(fmt::format(
        "its {} secure entries were written with another key than {}{}; to get them back, put "
        "the key file that wrote them in place and restart",
        sealed, key_name, locked_ ? " (" + problem_ + ")" : ""));
}

// Both halves must fit, the name as a 32-byte hash and the text as a sealed value, so ordinary
// preferences are not counted.
bool SecurePrefs::looks_sealed(std::string_view name, std::string_view text) {
    const auto hash = from_base64(name);
    if (!hash || hash->size() != crypto_generichash_BYTES) return false;
    return sealed_bytes(text).has_value();
}

void SecurePrefs::SetString(std::string_view key, std::string_view value) noexcept {
    set(key, kKindText, value);
}

void SecurePrefs::SetInt(std::string_view key, std::int32_t value) noexcept {
    // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room.
    std::array<char, 16> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    set(key, kKindInt, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

std::string SecurePrefs::GetString(std::string_view key,
                                   std::string_view default_value) const noexcept {
    try {
        if (auto value = get(key, kKindText)) return std::move(*value);
        return std::string(default_value);
    } catch (const std::exception& e) {
        log_error("prefs: cannot read a secure entry: {}", e.what());
        // Copying default_value could throw again and end the program from a noexcept function; an
        // empty string needs no allocation.
        return {};
    }
}

std::int32_t SecurePrefs::GetInt(std::string_view key, std::int32_t default_value) const noexcept {
    try {
        const auto text = get(key, kKindInt);
        if (!text) return default_value;
        std::int32_t value = 0;
        const auto* end = text->data() + text->size();
        const auto [ptr, ec] = std::from_chars(text->data(), end, value);
        // The whole payload must be a number in range: "12x" stops at the x and gives the default.
        return ec == std::errc{} && ptr == end && !text->empty() ? value : default_value;
    } catch (const std::exception& e) {
        log_error("prefs: cannot read a secure entry: {}", e.what());
        return default_value;
    }
}

bool SecurePrefs::HasKey(std::string_view key) const noexcept {
    try {
        return get(key, '\0').has_value();
    } catch (const std::exception& e) {
        log_error("prefs: cannot read a secure entry: {}", e.what());
        return false;
    }
}

void SecurePrefs::DeleteKey(std::string_view key) noexcept {
    if (locked_) return;
    try {
        // Removes by name without opening the value, so an entry that no longer decrypts can be
        // deleted too.
        store_.DeleteKey(stored_key(key));
    } catch (const std::exception& e) {
        log_error("prefs: cannot delete a secure entry: {}", e.what());
    }
}

}  // namespace eng
