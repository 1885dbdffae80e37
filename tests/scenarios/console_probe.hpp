#pragma once
// Components for the console's scenarios: a probe with a field of every kind and
// operations that reach each engine service, and a settings record behind a named root.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace eng::scenario {

enum class Mood { Calm, Angry };
inline std::vector<std::pair<std::string, int>> enum_names(Mood) {
    return {{"Calm", 0}, {"Angry", 1}};
}

struct ProbeRow {
    ENG_RECORD(ProbeRow)
    int32_t num = 0;
    float weight = 0;
};

/// Reached through the named root "probe_settings", as the game's settings singleton is.
struct ProbeSettings {
    ENG_RECORD(ProbeSettings)
    static ProbeSettings& instance();
    float volume = 1;
    std::string language = "English";
    std::vector<int32_t> unlocked;
    int32_t twice(int32_t v) { return 2 * v; }
};

struct ConsoleProbe : Component {
    ENG_COMPONENT(ConsoleProbe)
    void Update() override;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused ? 1 : 0); }
    void OnApplicationQuit() override { ++quits; }
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    // Operations.
    int32_t add(int32_t a, int32_t b) { return a + b; }
    void set_label(std::string text) { label = std::move(text); }
    int32_t roll(int32_t lo, int32_t hi);
    void ring(int32_t index);
    void ask_ad(bool rewarded);
    void open(std::string address);
    std::string host(std::string call, std::string argument);
    void fetch(std::string url);
    void save(std::string key, int32_t value);
    std::string device_time();
    int64_t device_utc();

    // A field of every kind.
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string label;
    Vec2 offset;
    Vec3 place;
    Color tint;
    Mood mood = Mood::Calm;
    Sprite picture;
    AudioClip sound;
    std::vector<ProbeRow> rows;
    std::array<int32_t, 3> levels{};
    Ref<Object> target;
    Ref<ConsoleProbe> peer;

    // What the engine did to it.
    int32_t updates = 0;
    float axis_seen = 0;
    bool action_held_seen = false;
    int32_t action_presses = 0;
    int32_t backs = 0;
    std::vector<int32_t> pauses;
    int32_t quits = 0;
    std::string last_ad;
    int32_t last_status = -1;
    std::vector<std::string> contacts;  ///< "enter Name" / "exit Name", in order
};

/// Records the pointer events it gets, as a slider or the on-screen stick would use them.
struct ConsolePad : Component, PointerHandler {
    ENG_COMPONENT(ConsolePad)
    void OnPointerDown(const PointerEventData& e) override { note("down", e); }
    void OnPointerDrag(const PointerEventData& e) override { note("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { note("click", e); }
    void note(const char* phase, const PointerEventData& e) {
        phases.push_back(phase);
        x = e.position.x;
        y = e.position.y;
    }

    std::vector<std::string> phases;
    float x = -1;
    float y = -1;
};

}  // namespace eng::scenario
