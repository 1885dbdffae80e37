#pragma once
// Diagnostic lines: to the log (standard error, or the log file of the windowed game) and,
// while an engine runs, into its trace as "log" events. Nothing here is shown to players.

#include <fmt/format.h>

#include <string>

namespace eng {

enum class LogLevel { Info, Warn, Error };

void log_line(LogLevel level, const std::string& text);

template <class... A>
void log_info(fmt::format_string<A...> f, A&&... a) {
    log_line(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void log_warn(fmt::format_string<A...> f, A&&... a) {
    log_line(LogLevel::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void log_error(fmt::format_string<A...> f, A&&... a) {
    log_line(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

/// Logs `text` only the first time it is seen under `key` (missing pictures, terms, clips).
void log_once(const std::string& key, const std::string& text);

}  // namespace eng
