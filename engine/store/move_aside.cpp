/*
 * Renames a store file and its companion files to an unused name stamped with the local time. The
 * main file goes first, and its final name then decides the names of the companions. Names are
 * checked beforehand, but it is the non-replacing rename that guarantees nothing is overwritten.
 */
#include "engine/store/move_aside.hpp"

#include <array>
#include <cerrno>
#include <ctime>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/store/file_ops.hpp"

namespace eng::store_detail {
namespace {

constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

// Appends to the file name itself, so "a.db" becomes "a.db-wal" rather than a path below it.
std::filesystem::path with_suffix(const std::filesystem::path& file, std::string_view suffix) {
    auto name = file;
    name += std::string(suffix);
    return name;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const auto length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return {text.data(), length};
}

// Looks at the links themselves, so even a dangling symbolic link counts as taken.
bool name_is_free(const std::filesystem::path& candidate) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return false;
    for (const auto suffix : kCompanions) {
        if (std::filesystem::exists(
                std::filesystem::symlink_status(with_suffix(candidate, suffix), ec))) {
            return false;
        }
    }
    return true;
}

}  // namespace

MovedAside move_aside(const std::filesystem::path& file) {
    const auto base = with_suffix(file, ".broken-" + timestamp());
    std::filesystem::path target;
    // Tries the bare name, then -1 up to -999, before giving up; moves within the same second are
    // told apart this way.
    for (int n = 0; target.empty(); ++n) {
        if (n == 1000) return {{}, fmt::format("no free name next to {}", base.string())};
        auto candidate = n == 0 ? base : with_suffix(base, fmt::format("-{}", n));
        if (!name_is_free(candidate)) continue;
        const auto ec = rename_no_replace(file, candidate);
        if (ec == std::errc::file_exists) continue;  // taken since we looked
        if (ec) return {{}, fmt::format("cannot rename {}: {}", file.string(), ec.message())};
        target = std::move(candidate);
    }
    // A missing companion is normal and skipped. If one cannot be moved, the result holds both the
    // new name and an error, since the main file has already gone.
    for (const auto suffix : kCompanions) {
        const auto from = with_suffix(file, suffix);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
        if (const auto err = rename_no_replace(from, with_suffix(target, suffix))) {
            return {target, fmt::format("moved {} but not its {}: {}", file.string(), from.string(),
                                        err.message())};
        }
    }
    // Comes after all the renames so that one flush covers them; a bare file name has an empty
    // parent, which sync_dir takes as the current directory.
    sync_dir(file.parent_path());
    return {target, {}};
}

}  // namespace eng::store_detail
