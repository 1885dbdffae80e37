#include "engine/console/console.hpp"

#include <istream>
#include <ostream>

#include "engine/console/request_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

using json = nlohmann::json;

struct Console::Op {
    std::string_view name;
    Value (Console::*run)(const json&);
};

const Console::Op* Console::find_op(std::string_view name) {
    static const Op ops[] = {
        {"frames", &Console::frames},
        {"seconds", &Console::seconds},
        {"get", &Console::get},
        {"set", &Console::set},
        {"call", &Console::call},
        {"click", &Console::click},
        {"pointer", &Console::pointer},
        {"axis", &Console::axis},
        {"key", &Console::key},
        {"find", &Console::find},
        {"events", &Console::events},
        {"random", &Console::random},
        {"seed", &Console::seed},
        {"clock", &Console::clock},
        {"ads", &Console::ads},
        {"pause", &Console::pause},
        {"resume", &Console::resume},
        {"quit", &Console::quit},
        {"load_scene", &Console::load_scene},
        {"prefs_get", &Console::prefs_get},
        {"prefs_set", &Console::prefs_set},
        {"screenshot", &Console::screenshot},
    };
    for (const Op& op : ops)
        if (op.name == name) return &op;
    return nullptr;
}

json Console::handle(const json& request) {
    json answer = {{"ok", true}};
    std::string op_name;
    try {
        if (!request.is_object()) throw RequestError("a request is a JSON object");
        const auto op = request.find("op");
        if (op == request.end() || !op->is_string())
            throw RequestError("\"op\" must name the request");
        const Op* found = find_op(op->get<std::string>());
        if (!found) throw RequestError("unknown op \"" + op->get<std::string>() + "\"");
        op_name = op->get<std::string>();
        if (finished_) throw RequestError("the game has quit");
        if (Value value = (this->*found->run)(request)) answer["value"] = std::move(*value);
    } catch (const std::exception& e) {
        // RequestError and ValueError say what was wrong; anything else is reported the same way.
        answer = {{"ok", false}, {"error", op_name.empty() ? e.what() : op_name + ": " + e.what()}};
    }
    if (request.is_object() && request.contains("id")) answer["id"] = request["id"];
    // The game itself may ask to end (the host's "QuitGame"): the request that led to it is
    // answered, then the game ends as a quit request would end it.
    if (!finished_ && engine_.quit_requested()) end_game();
    return answer;
}

std::optional<std::string> Console::handle_line(std::string_view line) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return std::nullopt;
    json request;
    try {
        request = json::parse(line);
    } catch (const json::parse_error& e) {
        return json{{"ok", false},
                    {"error", "not JSON (at character " + std::to_string(e.byte) + ")"}}
            .dump();
    }
    // Invalid UTF-8 in a value would make the answer itself unwritable: replace it.
    return handle(request).dump(-1, ' ', false, json::error_handler_t::replace);
}

void Console::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!finished_ && std::getline(in, line)) {
        if (auto answer = handle_line(line)) out << *answer << std::endl;
    }
}

}  // namespace eng
