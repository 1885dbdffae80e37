/*
 * Loads a fixed-size key from its file, creating the file with random bytes when there is none.
 * load_or_create alternates read_key and create_key: creation does not hand back the key, so a new
 * one is read from disk like an old one. Only a missing file leads to creation; a file that is
 * there but cannot be used ends in an error and is not replaced. Buffers that held key bytes are
 * wiped afterwards.
 */
#include "engine/store/secret_key.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/store/file_ops.hpp"

namespace eng {
namespace {

std::string errno_text() {
    return std::strerror(errno);
}

class FileDescriptor {
public:
    // Closes the descriptor on whichever path the function returns; the -1 of a failed open is
    // kept but not closed. Copying is disabled because two owners would close the same number
    // twice.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

enum class Read { kLoaded, kMissing, kFailed };

Read read_key(const std::filesystem::path& file, std::array<unsigned char, SecretKey::kSize>& out,
              std::string& error) {
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return Read::kMissing;
        error = fmt::format("cannot open key file {}: {}", file.string(), errno_text());
        return Read::kFailed;
    }
    struct stat st {};
    // The open descriptor is examined, not the path, so the type and size checked belong to the
    // file that is then read.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = fmt::format("key file {} is not a regular file", file.string());
        return Read::kFailed;
    }
    if (static_cast<std::size_t>(st.st_size) != SecretKey::kSize) {
        error = fmt::format("key file {} holds {} bytes, a key is {}; it was left as it is",
                            file.string(), st.st_size, SecretKey::kSize);
        return Read::kFailed;
    }
    std::size_t got = 0;
    while (got < out.size()) {
        const auto n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before kSize bytes, possible if it shrank after fstat; errno
        // says nothing then.
        if (n <= 0) {
            error = fmt::format("cannot read key file {}: {}", file.string(),
                                n < 0 ? errno_text() : "it is shorter than it says");
            return Read::kFailed;
        }
        got += static_cast<std::size_t>(n);
    }
    // The mask keeps the group and other bits: 0640 & 077 is 040 and warns, 0600 gives 0. The key
    // is used either way.
    if ((st.st_mode & 077) != 0) {
        log_warn("prefs: key file {} can be read by other users", file.string());
    }
    return Read::kLoaded;
}

bool write_all(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const auto n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

enum class Create { kCreated, kExists, kFailed };

Create create_key(const std::filesystem::path& file, std::string& error) {
    const auto dir = file.parent_path();
    if (const auto ec = store_detail::create_private_dirs(dir)) {
        error = fmt::format("cannot create folder {}: {}", dir.string(), ec.message());
        return Create::kFailed;
    }
    // The temporary file sits beside the final one, so the rename stays in one folder and the
    // key's name appears only once all bytes are written and synced. mkstemp fills in the X
    // characters in place, hence the writable, zero-terminated copy.
    auto pattern = file.string() + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp creates with O_EXCL and mode 0600 whatever the umask.
    const FileDescriptor fd(::mkstemp(name.data()));
    if (fd.get() < 0) {
        error = fmt::format("cannot create key file in {}: {}", dir.string(), errno_text());
        return Create::kFailed;
    }
    const std::filesystem::path temporary(name.data());
    std::array<unsigned char, SecretKey::kSize> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    const bool written = ::fchmod(fd.get(), 0600) == 0 &&
                         write_all(fd.get(), bytes.data(), bytes.size()) && ::fsync(fd.get()) == 0;
    sodium_memzero(bytes.data(), bytes.size());
    if (!written) {
        error = fmt::format("cannot write key file {}: {}", temporary.string(), errno_text());
        ::unlink(temporary.c_str());
        return Create::kFailed;
    }
    const auto ec = store_detail::rename_no_replace(temporary, file);
    if (ec) {
        ::unlink(temporary.c_str());
        if (ec == std::errc::file_exists) return Create::kExists;
        error = fmt::format("cannot create key file {}: {}", file.string(), ec.message());
        return Create::kFailed;
    }
    store_detail::sync_dir(dir);
    return Create::kCreated;
}

}  // namespace

SecretKeyResult SecretKey::load_or_create(const std::filesystem::path& file) {
    SecretKeyResult result;
    // Must come before create_key draws random bytes. A return of 1 means the library was already
    // initialised, so only negative values fail.
    if (sodium_init() < 0) {
        result.error = "libsodium cannot start";
        return result;
    }
    // Two rounds: a file that another first run created meanwhile is read, not replaced.
    for (int round = 0; round < 2; ++round) {
        // Declared inside the loop so that the destructor wipes each round's buffer; result.key
        // receives its own copy.
        SecretKey key;
        switch (read_key(file, key.bytes_, result.error)) {
            case Read::kLoaded:
                result.key = key;
                return result;
            case Read::kFailed:
                return result;
            case Read::kMissing:
                break;
        }
        switch (create_key(file, result.error)) {
            case Create::kCreated:
                result.created = true;
                // This continues the for loop, while the break above leaves only the switch. A
                // normal first run is therefore missing, created, loaded. If the second round
                // finds the file missing again, the loop ends without a key, and the text below is
                // set.
                continue;
            case Create::kExists:
                continue;
            case Create::kFailed:
                return result;
        }
    }
    if (result.error.empty())
        result.error = fmt::format("key file {} keeps vanishing", file.string());
    return result;
}

SecretKey SecretKey::from_bytes(std::span<const unsigned char, kSize> bytes) {
    SecretKey key;
    std::memcpy(key.bytes_.data(), bytes.data(), kSize);
    return key;
}

SecretKey::~SecretKey() {
    // Each copy wipes its own bytes. The compiler may drop a plain memset on a dying object, but
    // not sodium_memzero.
    sodium_memzero(bytes_.data(), bytes_.size());
}

}  // namespace eng
