#pragma once
// Calls from the game to the native host around it (the phone's activity, the desktop
// shell), by name with text arguments. Every call shows in the trace; a call runs the
// handler registered under its name, and without one does nothing and answers "".

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Engine;

class NativeHost {
public:
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;

    explicit NativeHost(Engine& engine) : engine_(engine) {}

    /// The game implements `call` with `handler` (replacing an earlier one).
    void handle(const std::string& call, Handler handler);
    /// Traces {"kind":"native","call":…,"args":[…]} and runs the handler, if any.
    std::string call(const std::string& call, const std::vector<std::string>& args = {});

private:
    Engine& engine_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace eng
