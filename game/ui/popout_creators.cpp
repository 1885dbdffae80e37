/*
 * Lets the console raise popout windows through one shared record whose operations forward to the
 * static functions of ROPopoutController. Each creator passes log_action as the window's action
 * and returns the window's object instead of its controller. The two queries read the controller
 * class's own static state, so this record keeps none.
 */
#include "game/ui/popout_creators.hpp"

#include <algorithm>

#include "engine/console/console_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/ui/ro_popout_controller.hpp"

namespace game {

namespace {

// The bool is there only so that its initializer runs and adds the console root.
[[maybe_unused]] const bool registered = [] {
    eng::ConsoleRegistry::instance().add_root("popout_creators", popout_creators::static_type(),
                                              [] { return &popout_creators::Instance(); });
    return true;
}();

void log_action(ROPopoutController& window, PopoutWindowAlertActionType type) {
    // Searches the enum's name and value pairs for the tapped action; a value without a name logs
    // nothing.
    for (const auto& [name, value] : enum_names(type))
        if (value == static_cast<int>(type))
            eng::log_info("popout {}: {}", window.object().path(), name);
}

eng::Ref<eng::Object> window_object(ROPopoutController* w) {
    // A null controller becomes an unset reference, so the creators can pass on their result
    // without a test of their own.
    return w ? &w->object() : nullptr;
}

PopoutWindowAlertType alert_type(int32_t type) {
    // The number comes in as a plain integer, so it is held to 0..2 before the cast: -1 becomes 0
    // and 7 becomes 2.
    return static_cast<PopoutWindowAlertType>(std::clamp(type, 0, 2));
}

}  // namespace

ENG_DESCRIBE(popout_creators, void) {
    t.op("CreatePopoutMessage", &popout_creators::CreatePopoutMessage);
    t.op("CreatePopoutAlert", &popout_creators::CreatePopoutAlert);
    t.op("CreatePopoutAlertByFile", &popout_creators::CreatePopoutAlertByFile);
    t.op("isShowingPopout", &popout_creators::isShowingPopout);
    t.op("pendingPopouts", &popout_creators::pendingPopouts);
}

popout_creators& popout_creators::Instance() {
    // Made on the first call and not deleted, so no destructor runs at exit while other statics
    // might still use it.
    static popout_creators* instance = new popout_creators();  // lives as long as the game
    return *instance;
}

eng::Ref<eng::Object> popout_creators::CreatePopoutMessage(std::string message) {
    return window_object(ROPopoutController::CreatePopoutMessage(message, log_action));
}

eng::Ref<eng::Object> popout_creators::CreatePopoutAlert(std::string title, std::string message,
                                                         int32_t type, std::string style) {
    return window_object(
        ROPopoutController::CreatePopoutAlert(title, message, alert_type(type), log_action, style));
}

eng::Ref<eng::Object> popout_creators::CreatePopoutAlertByFile(std::string title,
                                                               std::string message, int32_t type,
                                                               std::string file) {
    return window_object(ROPopoutController::CreatePopoutAlertByFile(
        title, message, alert_type(type), log_action, file));
}

bool popout_creators::isShowingPopout() {
    return ROPopoutController::isShowingPopout;
}

int32_t popout_creators::pendingPopouts() {
    // Gives how many entries the controller's container holds, narrowed to the 32-bit integer this
    // operation returns.
    return static_cast<int32_t>(ROPopoutController::pendingPopouts.size());
}

}  // namespace game
