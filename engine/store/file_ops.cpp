/*
 * POSIX file operations that report failure as an error code instead of throwing one. They cover
 * renaming without overwriting, flushing a directory, and creating or tightening files and
 * directories for their owner alone.
 */
#include "engine/store/file_ops.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace eng::store_detail {
namespace {

// Call it right after the failing call, before another one can change errno.
std::error_code last_error() {
    return {errno, std::generic_category()};
}

}  // namespace

std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Only these two mean the flag or the call is unsupported; other errors, an existing target
    // among them, are final.
    if (errno != EINVAL && errno != ENOSYS) return last_error();
    // Filesystems without RENAME_NOREPLACE: a hard link also refuses an existing target.
    if (::link(from.c_str(), to.c_str()) != 0) return last_error();
    // Until this succeeds the file has both names, and a failure here leaves both in place.
    if (::unlink(from.c_str()) != 0) return last_error();
    return {};
}

std::error_code sync_dir(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return last_error();
    std::error_code result;
    // The error is read before close, which could overwrite errno.
    if (::fsync(fd) != 0) result = last_error();
    ::close(fd);
    return result;
}

std::error_code create_private_dirs(const std::filesystem::path& dir) {
    if (dir.empty()) return {};
    std::filesystem::path partial;
    // For a/b/c this makes a, a/b and a/b/c in turn, as mkdir creates one level at a time.
    for (const auto& part : dir) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            // mkdir's mode is filtered by the umask; ours must not be.
            if (::chmod(partial.c_str(), 0700) != 0) return last_error();
        } else if (errno != EEXIST) {
            return last_error();
        }
    }
    // EEXIST is also reported for a plain file, so the final path is checked; stat accepts a link
    // to a directory.
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return last_error();
    if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::error_code create_private_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return last_error();
    std::error_code result;
    // The mode given to open is filtered by the umask; ours must not be.
    if (::fchmod(fd, 0600) != 0) result = last_error();
    ::close(fd);
    return result;
}

std::error_code restrict_to_owner(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT ? std::error_code{} : last_error();
    // lstat does not follow links, so a symbolic link is left alone, as is a file already closed
    // to others.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 077) == 0) return {};
    // Keeps the owner's bits as they were: 0644 becomes 0600.
    if (::chmod(file.c_str(), st.st_mode & 0700) != 0) return last_error();
    return {};
}

}  // namespace eng::store_detail
