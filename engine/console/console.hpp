#pragma once
// The automation console: one JSON request a line in, one JSON answer a line out, in
// order, flushed after each. A bad request answers {"ok":false,"error":…} and changes
// nothing; an "id" of any JSON type is copied into its answer. Nothing runs between
// requests: game time moves only through "frames" and "seconds". The requests and paths
// are described in docs/console.md.

#include <cstddef>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/console/paths.hpp"

namespace eng {

class Engine;
class RequestArgs;

class Console {
public:
    /// Longer request lines and deeper nesting are refused before anything reads them.
    static constexpr size_t max_line_bytes = 1 << 20;
    static constexpr int max_depth = 256;

    explicit Console(Engine& engine) : engine_(engine), paths_(engine) {}

    /// Answers one request.
    nlohmann::json handle(const nlohmann::json& request);
    /// Answers one line of text; nothing for a blank line, which is no request.
    std::optional<std::string> handle_line(std::string_view line);
    /// Answers every line of `in` on `out` until a "quit" was answered or the input ends,
    /// which ends the game as a quit does.
    void run(std::istream& in, std::ostream& out);

    /// The game ended (a "quit", or the end of the input): the quit sequence ran and the
    /// store is durable; exit 0.
    bool finished() const { return finished_; }

private:
    using Value = std::optional<nlohmann::json>;  // nothing: an answer without "value"
    struct Op;
    static const Op* find_op(std::string_view name);

    // Time and the application.
    Value frames(const nlohmann::json& r);
    Value seconds(const nlohmann::json& r);
    Value clock(const nlohmann::json& r);
    Value pause(const nlohmann::json& r);
    Value resume(const nlohmann::json& r);
    Value quit(const nlohmann::json& r);
    /// The quit sequence: the quit callbacks, the store made durable, no further requests.
    void end_game();
    Value load_scene(const nlohmann::json& r);
    // Values of the running game.
    Value get(const nlohmann::json& r);
    Value set(const nlohmann::json& r);
    Value call(const nlohmann::json& r);
    Value find(const nlohmann::json& r);
    // Input.
    Value click(const nlohmann::json& r);
    Value pointer(const nlohmann::json& r);
    Value axis(const nlohmann::json& r);
    Value action(const nlohmann::json& r);
    Value key(const nlohmann::json& r);
    Value type(const nlohmann::json& r);
    // Scripted services and records.
    Value events(const nlohmann::json& r);
    Value random(const nlohmann::json& r);
    Value seed(const nlohmann::json& r);
    Value ads(const nlohmann::json& r);
    Value prefs_get(const nlohmann::json& r);
    Value prefs_set(const nlohmann::json& r);
    Value screenshot(const nlohmann::json& r);

    Engine& engine_;
    Paths paths_;
    bool finished_ = false;
};

}  // namespace eng
