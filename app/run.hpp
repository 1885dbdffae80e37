#pragma once
// The two ways the game runs. Each returns the process's exit code.

#include "app/app_options.hpp"

namespace app {

/// Headless, on the virtual clock, answering the console's requests (standard input or the
/// script) on standard output; the log goes to standard error.
int run_console(const AppOptions& options);
/// In a window at 60 frames a second until the window closes; the log goes to a file.
int run_windowed(const AppOptions& options);

}  // namespace app
