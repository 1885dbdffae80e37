#include "engine/platform/browser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

extern char** environ;

namespace eng {

bool Browser::open_url(const std::string& address) {
    engine_.emit("url", {{"address", address}});
    if (!desktop_) return true;
    // The address is one argument of its own, never seen by a shell.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
        log_warn("cannot open {}: xdg-open: {}", address, std::strerror(error));
        return false;
    }
    // Reaped aside so that the game never waits for the browser.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace eng
