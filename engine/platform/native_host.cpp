/*
 * Emits the trace event before looking up the handler, so a call without one, or whose handler
 * throws, is traced too.
 */
#include "engine/platform/native_host.hpp"

#include "engine/core/engine.hpp"

namespace eng {

void NativeHost::handle(const std::string& call, Handler handler) {
    handlers_[call] = std::move(handler);
}

std::string NativeHost::call(const std::string& call, const std::vector<std::string>& args) {
    engine_.emit("native", {{"call", call}, {"args", args}});
    const auto it = handlers_.find(call);
    return it == handlers_.end() ? std::string() : it->second(args);
}

}  // namespace eng
