#pragma once
// What the screens' tests share: a started game with every screen closed, the screens on
// show, and the trace events a step produced.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "tests/game/support/game_run.hpp"

namespace game::test {

/// A started new game (the welcome screen closed again) that remembers where the trace
/// stood, so a test reads only what its own steps did.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }

    void restart() {
        run.restart();
        world().ui_clear();
        mark();
    }
    world_stats& world() { return run.world(); }
    void mark() { since_ = run.engine().trace().next(); }

    /// The numbers of the screens whose own flag is on.
    std::set<int> shown() {
        std::set<int> out;
        for (size_t i = 0; i < world().ui_arr.size(); ++i)
            if (world().ui_arr[i]->active_self()) out.insert(static_cast<int>(i));
        return out;
    }
    /// The events of `kind` since the last mark.
    std::vector<nlohmann::json> events(const std::string& kind) {
        return run.engine().trace().of_kind(kind, since_);
    }
    /// The indexes of the sounds of `list` ("menu" or "effect") since the last mark.
    std::vector<int> sounds(const std::string& list) {
        std::vector<int> out;
        for (const nlohmann::json& e : events("sound"))
            if (e["list"] == list) out.push_back(e["index"]);
        return out;
    }
    int haptics() {
        int n = 0;
        for (const nlohmann::json& e : events("native")) n += e["call"] == "hapticFeedback";
        return n;
    }
    /// The trigger names set on the animator of `object` since the last mark.
    std::vector<std::string> triggers(const eng::Object& object) {
        std::vector<std::string> out;
        for (const nlohmann::json& e : events("trigger"))
            if (e["object"] == object.path()) out.push_back(e["name"]);
        return out;
    }

    GameRun run;

private:
    int64_t since_ = 0;
};

}  // namespace game::test
