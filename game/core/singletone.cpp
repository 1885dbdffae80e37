#include "game/core/singletone.hpp"

#include <algorithm>

#include "engine/console/console_registry.hpp"
#include "engine/core/device_clock.hpp"
#include "engine/core/engine.hpp"
#include "game/core/registry.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"

namespace game {

namespace {

constexpr int64_t max_interval = 100000;

/// Whole seconds from 2017-01-01 00:00:00 to the device's local date and time, both taken
/// as plain calendar values.
int64_t seconds_since_2017(eng::Engine& engine) {
    static const int64_t base = eng::to_seconds(eng::CivilTime{2017, 1, 1, 0, 0, 0});
    return engine.clock().local_seconds(engine.time().unscaled_time()) - base;
}

[[maybe_unused]] const bool registered = [] {
    eng::ConsoleRegistry::instance().add_root("singletone", singletone::static_type(),
                                              [] { return &singletone::Instance(); });
    return true;
}();

}  // namespace

ENG_DESCRIBE(singletone, void) {
    t.field("lang_num", &singletone::lang_num);
    t.field("first_time", &singletone::first_time);
    t.field("ending_complete", &singletone::ending_complete);
    t.field("BGM_onoff", &singletone::BGM_onoff);
    t.field("hold_punch", &singletone::hold_punch);
    t.field("effect_sound_onoff", &singletone::effect_sound_onoff);
    t.field("BGM_num", &singletone::BGM_num);
    t.field("On_tutorial", &singletone::On_tutorial);
    t.field("Lastplaytime", &singletone::Lastplaytime);
    t.op("Check_lasttime_GM", &singletone::Check_lasttime_GM);
    t.op("Check_time_GM", &singletone::Check_time_GM);
}

singletone& singletone::Instance() {
    static singletone* instance = new singletone();  // never destroyed: it outlives every scene
    return *instance;
}

void singletone::Check_lasttime_GM() {
    eng::Engine* engine = eng::Engine::current();
    if (!engine) return;
    // Kept in 32 bits as every stored game has it (room until 2085).
    Lastplaytime = static_cast<int32_t>(seconds_since_2017(*engine));
    SaveStore store(*engine);
    store.set(keys::Last_playtime_GM, Lastplaytime);
    store.save();
}

void singletone::Check_time_GM() {
    eng::Engine* engine = eng::Engine::current();
    if (!engine) return;
    Lastplaytime = SaveStore(*engine).long_integer(keys::Last_playtime_GM);
    // The settings outlive every scene, so they keep no hold on a scene's registry.
    const Registry r = take_registry("singletone", {Entry::world});
    if (!r.complete) return;
    r.world->Interval = Lastplaytime == 0 ? 0
                                          : std::clamp(seconds_since_2017(*engine) - Lastplaytime,
                                                       int64_t{0}, max_interval);
}

}  // namespace game
