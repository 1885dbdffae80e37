#include "game/services/desktop_host.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/native_host.hpp"

namespace game {

void install_desktop_host(eng::Engine& engine) {
    eng::NativeHost& host = engine.native();
    host.handle("QuitGame", [&engine](const std::vector<std::string>&) {
        // The desktop has no activity to close: the game ends through its quit sequence,
        // run by the loop once this frame is over.
        engine.request_quit();
        return std::string();
    });
    host.handle("ShareApp", [](const std::vector<std::string>& args) {
        // No share dialog on the desktop: say where the picture is.
        eng::log_info("share: the picture is {}", args.size() > 2 ? args[2] : std::string());
        return std::string();
    });
}

}  // namespace game
