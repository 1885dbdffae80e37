#pragma once
// Opening an address in the system browser. Every address shows in the trace as
// {"kind":"url","address":…}; only a desktop session hands it to the desktop (xdg-open),
// the console and the tests stop at the trace.

#include <string>

namespace eng {

class Engine;

class Browser {
public:
    Browser(Engine& engine, bool desktop) : engine_(engine), desktop_(desktop) {}

    /// False when the desktop's opener could not be started.
    bool open_url(const std::string& address);

private:
    Engine& engine_;
    bool desktop_;
};

}  // namespace eng
