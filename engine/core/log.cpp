/*
 * Passes each diagnostic line to spdlog at its level and, while an engine is current, emits it as
 * a "log" event too; log_once drops repeated keys first.
 */
#include "engine/core/log.hpp"

#include <spdlog/spdlog.h>

#include <mutex>
#include <set>

#include "engine/core/engine.hpp"

namespace eng {

void log_line(LogLevel level, const std::string& text) {
    switch (level) {
        case LogLevel::Info:
            spdlog::info("{}", text);
            break;
        case LogLevel::Warn:
            spdlog::warn("{}", text);
            break;
        case LogLevel::Error:
            spdlog::error("{}", text);
            break;
    }
    if (Engine* engine = Engine::current()) engine->emit("log", {{"text", text}});
}

void log_once(const std::string& key, const std::string& text) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    {
        // The lock covers only the set and is released before logging.
        std::lock_guard lock(mutex);
        if (!seen.insert(key).second) return;
    }
    log_line(LogLevel::Warn, text);
}

}  // namespace eng
