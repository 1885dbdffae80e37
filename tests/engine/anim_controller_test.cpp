// Controller files: the faults that refuse one, named by file and entry. (That every controller
// the game ships reads is a game test: its state behaviours are game types.)
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_loader.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// One refused controller per row. The row's json is written to a file as it stands, and the
// message is searched for as a substring, so a row may stop mid-sentence and leave out the leading
// part of the entry path.
struct ControllerFault {
    // Serves as the file's stem and as the test's suffix, so it must be unique among the rows and
    // hold only letters, digits and underscores, as gtest demands of parameter names.
    const char* name;
    const char* json;
    const char* message;  // a part of the message after the file name
};

class AnimatorControllerFault : public ::testing::TestWithParam<ControllerFault> {};

TEST_P(AnimatorControllerFault, IsRefusedNamingFileAndEntry) {
    // The reader looks pictures up in this engine's assets, which is what lets the "picture" row
    // fail on an unknown name.
    TestEngine t;
    const test_support::TempDir dir("scrapheart-controller");
    const auto file = dir / (std::string(GetParam().name) + ".json");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the reader opens the file.
    std::ofstream(file) << GetParam().json;
    try {
        read_animator_controller(file, t.engine.assets());
        // Reached only when the read returns normally. An exception of another type is not caught
        // below and fails the test too.
        FAIL() << "read";
    } catch (const LoadError& e) {
        const std::string message = e.what();
        // The file's full path and a colon must be in the message, whichever entry is at fault.
        EXPECT_NE(message.find(file.string() + ": "), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

// Joins adjacent string literals into one document with states "a" and "b". The prefix ends in a
// comma, so the argument must supply at least one further member: STATES(R"("x": 1)") gives
// {"states": [{"name": "a"}, {"name": "b"}], "x": 1}.
#define STATES(...) R"({"states": [{"name": "a"}, {"name": "b"}], )" __VA_ARGS__ "}"

// The rest of a row has to be acceptable, or another fault could be reported first. "float_equals"
// declares "speed" so that the parameter is found and the condition's form is what gets refused.
// In "key_order" the times run 0.5, 0.2, so the second key, keys[1], is named. "behaviour" relies
// on no state behaviour being registered as "Probe" in this test program.
INSTANTIATE_TEST_SUITE_P(
    AnimatorFaults, AnimatorControllerFault,
    ::testing::Values(
        ControllerFault{"not_json", "{", "not valid JSON"},
        ControllerFault{"no_states", R"({"states": []})", "states: a controller needs"},
        ControllerFault{"typo", R"({"states": [{"name": "a", "lenght": 1}]})",
                        "states[0]: unknown key \"lenght\""},
        ControllerFault{"twice", R"({"states": [{"name": "a"}, {"name": "a"}]})",
                        "states[1].name: \"a\" twice"},
        ControllerFault{"any", R"({"states": [{"name": "any"}]})", "states[0].name: \"any\""},
        ControllerFault{"picture", R"({"states": [{"name": "a", "frames": ["no/such"]}]})",
                        "states[0].frames[0]: no picture named \"no/such\""},
        ControllerFault{"key_order",
                        R"({"states": [{"name": "a", "tracks": [{"property": "alpha", "keys": [
                            {"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}]}]})",
                        "states[0].tracks[0].keys[1].time: keys must be in time order"},
        ControllerFault{"key_value",
                        R"({"states": [{"name": "a", "tracks": [{"property": "localScale",
                            "keys": [{"time": 0, "value": 1}]}]}]})",
                        "keys[0].value: expected [x, y] or [x, y, z]"},
        ControllerFault{"property",
                        R"({"states": [{"name": "a", "tracks": [{"property": "spin",
                            "keys": [{"time": 0, "value": 1}]}]}]})",
                        "tracks[0].property: expected localPosition"},
        ControllerFault{"behaviour",
                        R"({"states": [{"name": "a", "behaviours": [{"type": "Probe"}]}]})",
                        "behaviours[0].type: no state behaviour named \"Probe\""},
        ControllerFault{"entry", R"({"entry": "c", "states": [{"name": "a"}]})",
                        "entry: no state named \"c\""},
        ControllerFault{"target",
                        STATES(R"("transitions": [{"from": "a", "to": "c", "exitTime": 1}])"),
                        "transitions[0].to: no state named \"c\""},
        ControllerFault{"every_frame", STATES(R"("transitions": [{"from": "a", "to": "b"}])"),
                        "transitions[0]: a transition needs conditions or an exit time"},
        ControllerFault{"parameter", STATES(R"("transitions": [{"from": "a", "to": "b",
                            "conditions": [{"parameter": "speed", "greater": 1}]}])"),
                        "conditions[0].parameter: no parameter named \"speed\""},
        ControllerFault{"float_equals",
                        STATES(R"("parameters": [{"name": "speed", "type": "float"}],
                            "transitions": [{"from": "a", "to": "b",
                            "conditions": [{"parameter": "speed", "equals": true}]}])"),
                        "conditions[0]: a float condition takes \"greater\" or \"less\""},
        ControllerFault{
            "trigger_value",
            STATES(R"("parameters": [{"name": "hit", "type": "trigger", "value": true}])"),
            "parameters[0].value: a trigger starts unset"},
        ControllerFault{"bool_greater", STATES(R"("parameters": [{"name": "open", "type": "bool"}],
                            "transitions": [{"from": "any", "to": "b",
                            "conditions": [{"parameter": "open", "greater": 0}]}])"),
                        "a bool condition takes \"equals\""}),
    [](const auto& c) { return std::string(c.param.name); });

#undef STATES

}  // namespace
}  // namespace eng::test
