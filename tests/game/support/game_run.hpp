#pragma once
// One run of the game over its own data, headless, with a save folder that outlives
// restarts (a restart is a new engine on the same saves, as a new process would be).

#include <filesystem>
#include <memory>
#include <string>

#include "common/temp_dir.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/core/device_clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"
#include "tests/game/support/source_dir.hpp"

namespace game::test {

/// The clock every run starts at unless told otherwise.
inline const eng::CivilTime default_clock{2024, 1, 1, 12, 0, 0};

/// Seconds from 2017-01-01 00:00:00 to `t`, as the game stores its moment of leaving.
inline int64_t since_2017(const eng::CivilTime& t) {
    return eng::to_seconds(t) - eng::to_seconds({2017, 1, 1, 0, 0, 0});
}

/// Puts the settings singleton back to a new install's values (it outlives every run).
inline void reset_settings() {
    singletone& s = singletone::Instance();
    s.lang_num = s.first_time = s.ending_complete = s.BGM_onoff = s.effect_sound_onoff = 0;
    s.BGM_num = s.On_tutorial = s.hold_punch = 0;
    s.Lastplaytime = 0;
}

class GameRun {
public:
    explicit GameRun(eng::ScreenSize screen = {1920, 1080}) : screen_(screen) {
        reset_settings();
        open();
    }
    ~GameRun() { close(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Ends the engine (and lets go of the store) without saving.
    void close() { engine_.reset(); }
    /// A new engine on the same saves, with an empty scene; nothing unsaved survives.
    void open() {
        close();
        eng::EngineOptions o;
        const std::filesystem::path root = source_dir();
        o.data_root = root / "data";
        o.assets_root = root / "assets";
        o.data_dir = saves_.path();
        o.secret_file = saves_ / "secret.key";
        o.seed = 1;
        o.screen = screen_;
        engine_ = std::make_unique<eng::Engine>(o, std::make_unique<eng::HeadlessBackend>(screen_));
        set_clock(default_clock);
        engine_->load_scene("none");
    }
    /// Loads the main scene; its start-up runs over the next frames.
    void load_main() {
        if (!engine_->load_scene("main")) throw std::runtime_error("the main scene does not load");
    }
    /// Restarts the game and runs the whole start-up.
    void restart() {
        open();
        start();
    }
    /// Loads the main scene and runs the five start-up steps.
    void start() {
        load_main();
        finish_start_up();
    }
    /// Step 0 runs as the first frame begins and each later step at the end of a frame, so
    /// the start-up is over after four frames; the fifth brings the clock's first tick.
    static constexpr int start_up_frames = 4;
    /// Loads the main scene, lets `change` alter it before any component starts, and runs
    /// the start-up; returns the trace mark of the start-up's beginning.
    template <class Change>
    int64_t start_changed(Change change) {
        load_main();
        change();
        const int64_t since = engine_->trace().next();
        finish_start_up();
        return since;
    }
    /// Runs the start-up of a main scene loaded by load_main().
    void finish_start_up() { frames(start_up_frames); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame();
    }
    void set_clock(const eng::CivilTime& local) {
        engine_->clock().set(local, 0, engine_->time().unscaled_time());
    }

    eng::Engine& engine() { return *engine_; }
    /// How many log lines traced from `since` (a trace().next()) on contain `text`.
    int logs_with(int64_t since, const std::string& text) {
        int n = 0;
        for (const auto& e : engine_->trace().of_kind("log", since))
            if (e["text"].get<std::string>().find(text) != std::string::npos) ++n;
        return n;
    }
    SaveStore store() { return SaveStore(*engine_); }
    template <class T>
    T& find() {
        T* c = engine_->scene()->FindComponent<T>();
        if (!c) throw std::runtime_error("no such component in the scene");
        return *c;
    }
    world_stats& world() { return find<world_stats>(); }
    all_stats& tables() { return find<all_stats>(); }
    inven_stats& slots() { return find<inven_stats>(); }
    player_stats& hero() { return find<player_stats>(); }
    quest_stats& quests() { return find<quest_stats>(); }
    Tutorial_script& tutorial() { return find<Tutorial_script>(); }

private:
    eng::ScreenSize screen_;
    test_support::TempDir saves_{"scrapheart-game"};
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace game::test
