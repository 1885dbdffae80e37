#pragma once
// The secret behind SecurePrefs: random bytes in a file of their own, one per install.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

struct SecretKeyResult;

class SecretKey {
public:
    static constexpr std::size_t kSize = 32;
    static constexpr std::string_view kFileName = "prefs.key";

    // Reads `file`, or creates it when there is none: kSize random bytes, mode 0600, its
    // missing folders made 0700. It is written under a temporary name and then linked into
    // place, so nobody reads half a key and two first runs cannot replace each other's key.
    // A file of another size is refused and left as it is: replacing it would make every
    // value written with it unreadable.
    static SecretKeyResult load_or_create(const std::filesystem::path& file);

    static SecretKey from_bytes(std::span<const unsigned char, kSize> bytes);

    SecretKey(const SecretKey&) = default;
    SecretKey& operator=(const SecretKey&) = default;
    ~SecretKey();

    std::span<const unsigned char, kSize> bytes() const { return bytes_; }

private:
    SecretKey() = default;

    std::array<unsigned char, kSize> bytes_{};
};

struct SecretKeyResult {
    std::optional<SecretKey> key;  // empty on failure
    std::string error;
    bool created = false;
};

}  // namespace eng
