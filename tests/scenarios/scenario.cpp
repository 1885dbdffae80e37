/*
 * Plays a scenario file line by line against an in-process engine and console, and returns text
 * about the first thing that goes wrong. An options line only fills Options; the Game is built
 * from them at the first request or at a restart. Other lines are sent as requests, and the
 * answer, together with the events traced while it was made, is held against the line's expect
 * members. The data directory lives as long as the run, so successive Games share one set of
 * saves. Exceptions thrown while playing become returned text with the line number.
 */
#include "scenario.hpp"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "common/temp_dir.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/console/console.hpp"
#include "engine/core/engine.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "json_match.hpp"

namespace eng::scenario {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

struct Options {
    std::string scene = "title";
    uint64_t seed = 1;
    ScreenSize screen;
    std::string clock = "2024-01-01T12:00:00";
    int utc_offset_minutes = 0;
    bool test_data = false;
    bool render = false;
};

// Starts from the defaults, so a second options line replaces the first instead of adding to it.
// An unknown key throws, so a misspelt option fails the scenario rather than being ignored.
Options read_options(const json& j) {
    Options o;
    for (const auto& [key, value] : j.items()) {
        if (key == "scene")
            o.scene = value.get<std::string>();
        else if (key == "seed")
            o.seed = value.get<uint64_t>();
        else if (key == "screen")
            o.screen = {value.at(0).get<int>(), value.at(1).get<int>()};
        else if (key == "clock")
            o.clock = value.get<std::string>();
        else if (key == "utc_offset_minutes")
            o.utc_offset_minutes = value.get<int>();
        else if (key == "data")
            o.test_data = value.get<std::string>() == "test";
        else if (key == "render")
            o.render = value.get<bool>();
        else
            throw std::runtime_error("unknown option \"" + key + "\"");
    }
    return o;
}

/// One run of the game: an engine and its console, started as the executable starts them.
struct Game {
    Game(const Options& o, const DataRoots& roots, const fs::path& data_dir) {
        EngineOptions e;
        const fs::path root = o.test_data ? roots.test : roots.game / "data";
        e.data_root = root;
        e.assets_root = o.test_data ? roots.test / "assets" : roots.game / "assets";
        e.data_dir = data_dir;
        e.secret_file = data_dir / "secret.key";
        e.seed = o.seed;
        e.screen = o.screen;
        engine = std::make_unique<Engine>(
            e, std::make_unique<HeadlessBackend>(o.screen,
                                                 o.render ? make_offscreen_renderer() : nullptr));
        // The clock is set before the scene loads, so a scene that reads it while loading already
        // sees the scenario's time.
        CivilTime local;
        if (!parse_civil(o.clock, local)) throw std::runtime_error("bad clock " + o.clock);
        engine->clock().set(local, o.utc_offset_minutes, engine->time().unscaled_time());
        std::string error;
        if (!engine->load_scene(o.scene, &error))
            throw std::runtime_error("scene not loaded: " + error);
        console = std::make_unique<Console>(*engine);
    }
    // Members are destroyed in reverse order: the console, built on *engine, goes before the
    // engine.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Console> console;
};

std::string report(const fs::path& file, int line, const std::string& what, const json& request,
                   const json& answer, const json& events) {
    std::string r = file.filename().string() + ":" + std::to_string(line) + ": " + what + "\n";
    r += "  request: " + request.dump() + "\n";
    r += "  answer:  " + answer.dump() + "\n";
    if (!events.empty()) r += "  events:  " + events.dump() + "\n";
    return r;
}

/// The request itself: the line without the runner's own members.
json request_of(const json& line) {
    // Strips a copy, because the caller still reads the expect members from the line afterwards.
    json request = line;
    for (const char* key : {"expect", "expect_error", "expect_events", "raw", "note"})
        request.erase(key);
    return request;
}

}  // namespace

std::string run_scenario(const fs::path& file, const DataRoots& roots) {
    std::ifstream in(file);
    if (!in) return file.string() + ": cannot be read\n";
    // Declared before game and so destroyed after it: the directory outlasts the engine that uses
    // it.
    test_support::TempDir data_dir{"scrapheart-scenario"};
    Options options;
    std::unique_ptr<Game> game;
    std::string text;
    int number = 0;
    try {
        while (std::getline(in, text)) {
            ++number;
            // The blank test comes first, so front() is not called on an empty string. Only a # in
            // the first column marks a comment; an indented one goes to the JSON parser.
            if (text.find_first_not_of(" \t\r") == std::string::npos || text.front() == '#')
                continue;
            json line;
            try {
                line = json::parse(text);
            } catch (const json::parse_error& e) {
                return file.filename().string() + ":" + std::to_string(number) +
                       ": not JSON: " + e.what() + "\n";
            }
            if (line.contains("options")) {
                if (game) throw std::runtime_error("options come before the first request");
                options = read_options(line["options"]);
                continue;
            }
            if (line.contains("restart")) {
                // The same saves, a new process: whatever was not saved is lost.
                game.reset();
                // The reset above matters: assignment alone would build the new engine on the
                // directory before destroying the old one.
                game = std::make_unique<Game>(options, roots, data_dir.path());
                continue;
            }
            if (!game) game = std::make_unique<Game>(options, roots, data_dir.path());
            if (game->console->finished())
                throw std::runtime_error("a request after quit (restart first)");

            // Taken after the Game exists, so events from loading the scene are not counted as
            // this request's.
            const int64_t first_event = game->engine->trace().next();
            json answer;
            // Raw text goes in unparsed, so malformed requests can be tested. No reply becomes
            // JSON null, and such a line needs expect without expect_error, since asking null for
            // "ok" throws.
            if (line.contains("raw"))
                answer = json::parse(
                    game->console->handle_line(line["raw"].get<std::string>()).value_or("null"));
            else
                answer = game->console->handle(request_of(line));
            const json events = game->engine->trace().since(first_event)["events"];

            if (line.contains("expect"))
                if (auto m = mismatch(line["expect"], answer))
                    return report(file, number, *m, line, answer, events);
            // A missing "ok" counts against the line both ways: as success where an error is
            // expected, as failure where nothing is.
            if (line.contains("expect_error")) {
                const std::string want = line["expect_error"].get<std::string>();
                if (answer.value("ok", true) ||
                    answer.value("error", "").find(want) == std::string::npos)
                    return report(file, number, "expected an error containing \"" + want + "\"",
                                  line, answer, events);
            } else if (!line.contains("expect") && !answer.value("ok", false)) {
                return report(file, number, "the request failed", line, answer, events);
            }
            if (line.contains("expect_events"))
                if (auto missing = missing_event(line["expect_events"], events))
                    return report(file, number,
                                  "no event matching " + missing->dump() + " (in order)", line,
                                  answer, events);
        }
    } catch (const std::exception& e) {
        return file.filename().string() + ":" + std::to_string(number) + ": " + e.what() + "\n";
    }
    return "";
}

}  // namespace eng::scenario
