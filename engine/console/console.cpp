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
        {"action", &Console::action},
        {"key", &Console::key},
        {"type", &Console::type},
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

namespace {

json error_answer(const std::string& text) {
    return {{"ok", false}, {"error", text}};
}

}  // namespace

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
        answer = error_answer(op_name.empty() ? e.what() : op_name + ": " + e.what());
    }
    if (request.is_object() && request.contains("id")) answer["id"] = request["id"];
    // The game itself may ask to end (the host's "QuitGame"): the request that led to it is
    // answered, then the game ends as a quit request would end it.
    if (!finished_ && engine_.quit_requested()) end_game();
    return answer;
}

namespace {

/// The request on `line`, refused before anything walks it when the line is too long or
/// nests too deeply (copying or answering a deep value would recurse that deep).
json parse_request(std::string_view line) {
    if (line.size() > Console::max_line_bytes)
        throw RequestError("the request line is longer than " +
                           std::to_string(Console::max_line_bytes) + " bytes");
    struct TooDeep {};
    const auto limit_depth = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start) &&
            depth >= Console::max_depth)
            throw TooDeep{};
        return true;
    };
    try {
        return json::parse(line, limit_depth);
    } catch (const TooDeep&) {
        throw RequestError("the request nests deeper than " + std::to_string(Console::max_depth) +
                           " levels");
    } catch (const json::parse_error& e) {
        throw RequestError("not JSON (at character " + std::to_string(e.byte) + ")");
    } catch (const json::exception& e) {
        // A number beyond the range of a double, for one: say what, without the library's tag.
        const std::string what = e.what();
        const size_t tag_end = what.find("] ");
        throw RequestError("not readable: " +
                           (tag_end == std::string::npos ? what : what.substr(tag_end + 2)));
    }
}

/// Reads the next line into `line`, keeping at most `limit` + 1 bytes of it (enough to tell
/// that it is too long without holding all of it). False at the end of the input.
bool read_line(std::istream& in, std::string& line, size_t limit) {
    line.clear();
    std::streambuf& buffer = *in.rdbuf();
    bool read_any = false;
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        read_any = true;
        if (c == '\n') return true;
        if (line.size() <= limit) line.push_back(static_cast<char>(c));
    }
    in.setstate(std::ios::eofbit);
    return read_any;
}

}  // namespace

std::optional<std::string> Console::handle_line(std::string_view line) {
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return std::nullopt;
    json answer;
    try {
        answer = handle(parse_request(line));
    } catch (const std::exception& e) {
        // Whatever reading the line threw, the line gets one answer.
        answer = error_answer(e.what());
    }
    // Invalid UTF-8 in a value would make the answer itself unwritable: replace it.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Console::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!finished_ && read_line(in, line, max_line_bytes)) {
        if (auto answer = handle_line(line)) out << *answer << std::endl;
    }
    // The input ended without a quit: the game ends as a quit would end it, so nothing the
    // quit sequence would have saved is lost.
    if (!finished_) end_game();
}

}  // namespace eng
