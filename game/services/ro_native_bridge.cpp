/*
 * Passes one named operation to the running engine's native host and makes the bridge reachable
 * from the console.
 */
#include "game/services/ro_native_bridge.hpp"

#include "engine/console/console_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/native_host.hpp"

namespace game {

namespace {

// The constant exists for its initializer, which adds the console root during static
// initialization; the bridge itself is made when Instance is first called.
[[maybe_unused]] const bool registered = [] {
    eng::ConsoleRegistry::instance().add_root("RONativeBridge", RONativeBridge::static_type(),
                                              [] { return &RONativeBridge::Instance(); });
    return true;
}();

}  // namespace

ENG_DESCRIBE(RONativeBridge, void) {
    t.op("call", &RONativeBridge::call);
}

RONativeBridge& RONativeBridge::Instance() {
    static RONativeBridge* instance = new RONativeBridge();  // lives as long as the game
    return *instance;
}

// Without a running engine the answer is the empty string.
std::string RONativeBridge::call(std::string operation, std::string parameter) {
    eng::Engine* engine = eng::Engine::current();
    return engine ? engine->native().call(operation, {parameter}) : std::string();
}

}  // namespace game
