#pragma once
// File moves and directory creation with the guarantees the store relies on.
#include <filesystem>
#include <system_error>

namespace eng::store_detail {

// Fails with EEXIST instead of replacing an existing target.
std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

// Makes renames and new names in `dir` survive a power loss.
std::error_code sync_dir(const std::filesystem::path& dir);

// Creates the missing directories of `dir` readable by the owner only; existing ones are
// left as they are.
std::error_code create_private_dirs(const std::filesystem::path& dir);

// Creates `file` empty and readable by the owner only, failing with EEXIST when it is there.
std::error_code create_private_file(const std::filesystem::path& file);

// Takes the group's and others' access away from an existing `file`; a missing one is fine.
std::error_code restrict_to_owner(const std::filesystem::path& file);

}  // namespace eng::store_detail
