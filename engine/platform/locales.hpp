#pragma once
// The languages the user's system prefers, most wanted first, as locale tags ("zh_TW",
// "en-GB"). The window asks SDL; without one, the environment is read as the C library
// would: LANGUAGE (a colon-separated list), then LC_ALL, LC_MESSAGES and LANG.

#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Reads a variable; null when it is not set.
using EnvReader = std::function<const char*(const char*)>;

/// The preferred locales the environment names. "C" and "POSIX" mean no preference and
/// are left out, as are encodings and modifiers ("de_DE.UTF-8@euro" gives "de_DE").
std::vector<std::string> environment_locales(const EnvReader& env);

}  // namespace eng
