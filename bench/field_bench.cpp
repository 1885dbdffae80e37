// The busiest field area in play: area 8 with every pile, its safe and its monster
// standing, the hero among them, 15 coins in flight and two bursts playing (taken anew
// each second, as breaks give them). One frame headless (game logic, physics, animators,
// routines; no drawing): target under 80 us. The same frame drawn by the software
// renderer at 1920 x 1080 (off-screen, draw list included): target under 5 ms. Each
// result carries the machine's load average as `load_1min`.
//   build/<dir>/bench/field_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/object_pool.hpp"
#include "game/field/player.hpp"

namespace {

constexpr eng::ScreenSize screen{1920, 1080};
constexpr int coins_in_flight = 15, bursts = 2;
constexpr int relaunch_frames = 60;
constexpr float area8_x = 300 + 100 * 8;

double load_1min() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

class BusyField {
public:
    BusyField() {
        eng::EngineOptions o;
        const std::filesystem::path root = SCRAPHEART_SOURCE_DIR;
        o.data_root = root / "data";
        o.assets_root = root / "assets";
        o.data_dir = std::filesystem::temp_directory_path() /
                     ("scrapheart-field-bench-" + std::to_string(getpid()));
        o.secret_file = o.data_dir / "secret.key";
        o.seed = 1;
        o.screen = screen;
        o.volatile_store = true;
        engine_ = std::make_unique<eng::Engine>(o, std::make_unique<eng::HeadlessBackend>(screen));
        if (!engine_->load_scene("main")) throw std::runtime_error("the main scene does not load");
        engine_->frame();
        world().ui_clear();
        world().time_onoff = false;  // the clock's encounters would stop the frame
        for (int i = 0; i < 60; ++i) engine_->frame();  // start-up and the pools' filling
        eng::Scene& scene = *engine_->scene();
        scene.for_each_object([](eng::Object& each) {
            if (each.path().starts_with("/Town/Area08/Field/") && each.parent() &&
                each.parent()->name() == "Field")
                each.SetActive(true);
        });
        hero().player_object_one->localPosition.x = area8_x + 1.5f;
        engine_->frame();
        launch();
        for (int i = 0; i < 10; ++i) engine_->frame();
    }
    ~BusyField() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("scrapheart-field-bench-" + std::to_string(getpid())),
                                    ec);
    }
    /// One frame; each second the coins and bursts of a break are taken anew.
    void frame() {
        if (++frames_ % relaunch_frames == 0) launch();
        engine_->frame();
    }
    eng::Scene& scene() { return *engine_->scene(); }

private:
    game::world_stats& world() { return *engine_->scene()->FindComponent<game::world_stats>(); }
    game::player& hero() { return *engine_->scene()->FindComponent<game::player>(); }
    game::ObjectPoolManager& pools() {
        return *engine_->scene()->FindComponent<game::ObjectPoolManager>();
    }
    void launch() {
        for (eng::Object* o : taken_)
            if (o->active_self()) pools().Free(*o);
        taken_.clear();
        for (int i = 0; i < coins_in_flight; ++i) taken_.push_back(pools().Get("field_coin_00"));
        for (int i = 0; i < bursts; ++i) taken_.push_back(pools().Get("effect_broken"));
    }

    std::unique_ptr<eng::Engine> engine_;
    std::vector<eng::Object*> taken_;
    int frames_ = 0;
};

void BM_BusyFieldFrame(benchmark::State& state) {
    BusyField field;
    for (auto _ : state) field.frame();
    state.counters["load_1min"] = load_1min();
}
BENCHMARK(BM_BusyFieldFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyFieldSoftwareDraw(benchmark::State& state) {
    BusyField field;
    eng::SdlOffscreenRenderer renderer;
    for (int warm = 0; warm < 3; ++warm) {
        field.frame();
        renderer.draw(field.scene(), screen);
    }
    for (auto _ : state) {
        state.PauseTiming();
        field.frame();
        state.ResumeTiming();
        renderer.draw(field.scene(), screen);
    }
    state.counters["load_1min"] = load_1min();
    state.SetLabel("software renderer, off-screen, 1920x1080");
}
BENCHMARK(BM_BusyFieldSoftwareDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
