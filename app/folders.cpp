/*
 * Works out the per-user folders from the environment and searches a fixed list of places for the
 * read-only game data. The paths are only built here, not created.
 */
#include "app/folders.hpp"

#include <cstdlib>
#include <system_error>

#include "engine/store/secret_key.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {

/// $variable when it is an absolute path (the XDG rule), else $HOME/fallback.
fs::path xdg_home(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && fs::path(v).is_absolute())
        return fs::path(v) / "scrapheart";
    const char* home = std::getenv("HOME");
    // Without HOME the result is relative to the current directory, such as ./.config/scrapheart.
    return fs::path(home ? home : ".") / fallback / "scrapheart";
}

bool holds_game_data(const fs::path& dir) {
    std::error_code ec;
    // With an error_code a failed lookup gives false instead of throwing, so the search moves on.
    return fs::is_directory(dir / "data", ec);
}

}  // namespace

fs::path default_data_dir() {
    return xdg_home("XDG_DATA_HOME", ".local/share");
}
fs::path default_secret_file() {
    return xdg_home("XDG_CONFIG_HOME", ".config") / eng::SecretKey::kFileName;
}
fs::path default_log_dir() {
    return xdg_home("XDG_STATE_HOME", ".local/state");
}

fs::path find_data_root() {
    std::error_code ec;
    // /usr/bin/scrapheart gives /usr/bin here and /usr/share/scrapheart as the second candidate.
    // An unreadable link gives an empty path, which the loop skips.
    const fs::path program_dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (const fs::path& dir : {program_dir, program_dir.parent_path() / "share" / "scrapheart",
                                fs::path(SCRAPHEART_INSTALL_DATA), fs::path(SCRAPHEART_SOURCE_DIR)})
        if (!dir.empty() && holds_game_data(dir)) return dir;
    return SCRAPHEART_SOURCE_DIR;
}

}  // namespace app
