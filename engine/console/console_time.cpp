// Requests that move time or change the application's state.

#include <cmath>

#include "engine/console/console.hpp"
#include "engine/console/request_args.hpp"
#include "engine/console/request_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/pref_store.hpp"

namespace eng {

using json = nlohmann::json;

namespace {
// A day and a half of frames: more in one request is a script's mistake.
constexpr int64_t max_frames = 60 * 60 * 60 * 36;
}  // namespace

Console::Value Console::frames(const json& r) {
    RequestArgs args(r, {"n", "until"});
    const int64_t n = args.integer("n", 0, max_frames);
    if (!args.has("until")) {
        for (int64_t i = 0; i < n; ++i) engine_.frame();
        return std::nullopt;
    }
    // Frames until what the player watches for shows up: a QA script walks "until the
    // action button turns into enter" as a player would, without counting frames ahead.
    const json& until = args.need("until");
    if (!until.is_object() || until.size() != 2 || !until.contains("path") ||
        !until["path"].is_string() || !until.contains("value"))
        RequestArgs::wrong("until", "must be {\"path\": P, \"value\": V}");
    const std::string path = until["path"].get<std::string>();
    const json& want = until["value"];
    // A path that names nothing yet (the scene still loading, a screen not built) is
    // waited for like a value that is not there yet.
    std::string found;
    const auto holds = [&] {
        try {
            const json value = paths_.read(paths_.resolve(path));
            if (value == want) return true;
            found = "it is " + value.dump();
        } catch (const RequestError& e) {
            found = e.what();
        }
        return false;
    };
    int64_t run = 0;
    for (bool reached = holds(); !reached; reached = holds()) {
        if (run == n)
            throw RequestError(path + " was not " + want.dump() + " after " + std::to_string(n) +
                               " frames (" + found + ")");
        engine_.frame();
        ++run;
    }
    return json(run);
}

Console::Value Console::seconds(const json& r) {
    const double s = RequestArgs(r, {"s"}).number("s");
    if (!(s >= 0) || s * GameTime::frames_per_second > double(max_frames))
        RequestArgs::wrong("s", "must be from 0 to " + std::to_string(max_frames / 60));
    GameTime& time = engine_.time();
    if (s > 0 && time.time_scale <= 0) throw RequestError("game time is stopped (time scale 0)");
    const double target = time.scaled_ticks + s * GameTime::frames_per_second;
    while (time.scaled_ticks < target - GameTime::tick_epsilon) {
        if (time.time_scale <= 0)
            throw RequestError("game time stopped (time scale 0) after " +
                               std::to_string(time.frame_count) + " frames");
        engine_.frame();
    }
    return std::nullopt;
}

Console::Value Console::clock(const json& r) {
    RequestArgs args(r, {"local", "utc_offset_minutes"});
    CivilTime local;
    if (!parse_civil(args.text("local"), local))
        RequestArgs::wrong("local", "must be a date and time YYYY-MM-DDTHH:MM:SS");
    const int offset = args.has("utc_offset_minutes")
                           ? static_cast<int>(args.integer("utc_offset_minutes", -24 * 60, 24 * 60))
                           : engine_.clock().utc_offset_minutes();
    engine_.clock().set(local, offset, engine_.time().unscaled_time());
    return std::nullopt;
}

Console::Value Console::pause(const json& r) {
    RequestArgs(r, {});
    engine_.set_paused(true);
    return std::nullopt;
}

Console::Value Console::resume(const json& r) {
    RequestArgs(r, {});
    engine_.set_paused(false);
    return std::nullopt;
}

Console::Value Console::quit(const json& r) {
    RequestArgs(r, {});
    end_game();
    return std::nullopt;
}

void Console::end_game() {
    engine_.quit();
    // The answer reports the quit itself: a store that cannot save was already reported.
    if (!engine_.prefs().Save() && engine_.prefs().persistent())
        log_error("quit: the store was not saved");
    finished_ = true;
}

Console::Value Console::load_scene(const json& r) {
    const std::string name = RequestArgs(r, {"scene"}).text("scene");
    std::string error;
    if (!engine_.load_scene(name, &error))
        throw RequestError("scene \"" + name + "\" not loaded: " + error);
    return std::nullopt;
}

}  // namespace eng
