#pragma once
// The command line of `scrapheart`, parsed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backend/backend.hpp"

namespace app {

struct AppOptions {
    bool console = false;  ///< --console, or implied by --script
    std::optional<std::filesystem::path> script;
    std::filesystem::path data_dir;        ///< saves and written files
    std::filesystem::path screenshot_dir;  ///< empty: the data folder
    std::filesystem::path data_root;       ///< read-only game data (empty: look for it)
    std::filesystem::path secret_file;     ///< the SecurePrefs key
    std::optional<uint64_t> seed;
    std::string scene = "title";
    std::optional<eng::ScreenSize> screen;  ///< empty: the default, or the window's
    bool render = false;
    bool volatile_store = false;
    bool fullscreen = false;
};

/// The options, or the exit code when the program ends here (--help, --version, an error).
struct Parsed {
    std::optional<AppOptions> options;
    int exit_code = 0;
};

Parsed parse_options(int argc, char** argv);

}  // namespace app
