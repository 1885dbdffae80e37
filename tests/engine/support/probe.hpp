/*
 * Each lifecycle override passes its own name to record(), which appends to one list shared by
 * every Probe in the process. Nothing here empties that list, so a test that reads it must clear
 * it first or allow for earlier entries.
 */
#pragma once
// A component that records its lifecycle calls and carries one field of every kind, for
// the engine's tests.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/reflect/describe.hpp"

namespace eng::test {

struct Probe;
inline std::vector<std::string> g_calls;

enum class Mood { Calm, Angry };
// Pairs each enumerator's name with its value; a new Mood needs an entry here too.
inline std::vector<std::pair<std::string, int>> enum_names(Mood) {
    return {{"Calm", 0}, {"Angry", 1}};
}

struct Row {
    ENG_RECORD(Row)
    int32_t num = 0;
    float weight = 0;
};

struct Probe : Component {
    ENG_COMPONENT(Probe)
    void Awake() override { record("Awake"); }
    void OnEnable() override { record("OnEnable"); }
    void Start() override { record("Start"); }
    void Update() override { record("Update"); }
    void OnDisable() override { record("OnDisable"); }
    // An object named "World" that wakes adds "World.Awake".
    void record(const std::string& what) { g_calls.push_back(object().name() + "." + what); }

    int32_t add(int32_t a, int32_t b) { return a + b; }
    void set_label(std::string text) { label = std::move(text); }

    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0;
    std::string label;
    Vec3 offset;
    Color tint;
    Mood mood = Mood::Calm;
    Sprite picture;
    std::vector<Row> rows;
    std::array<int32_t, 3> levels{};
    Ref<Object> target;
    Ref<Probe> peer;
};

}  // namespace eng::test
