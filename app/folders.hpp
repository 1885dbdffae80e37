#pragma once
// Where the game keeps its files on Linux: saves in $XDG_DATA_HOME/scrapheart, settings of
// the desktop build in $XDG_CONFIG_HOME/scrapheart, the log in $XDG_STATE_HOME/scrapheart;
// the read-only game data next to the program or in the install prefix.

#include <filesystem>

namespace app {

std::filesystem::path default_data_dir();
std::filesystem::path default_secret_file();
std::filesystem::path default_log_dir();

/// The first folder holding the game's data: next to the program, the install prefix's
/// share/scrapheart (beside the program's folder, then where this build installs), then
/// the source tree of this build.
std::filesystem::path find_data_root();

}  // namespace app
