// The busiest field area in play: every pile, safe and monster of it standing, the hero
// among them, 15 coins in flight and two bursts playing (taken anew each second, as
// breaks give them). One frame headless (game logic, physics, animators, routines; no
// drawing): target under 80 us. The same frame drawn by the software renderer at
// 1920 x 1080 (off-screen, draw list included): target under 5 ms. Each result carries
// the machine's load average as `load_1min`.
//   build/<dir>/bench/field_bench
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/game_session.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "game/field/object_pool.hpp"

namespace bench {

namespace {

constexpr eng::ScreenSize screen{1920, 1080};
constexpr int coins_in_flight = 15, bursts = 2;
constexpr int relaunch_frames = 60;

double load_1min() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

class BusyField {
public:
    BusyField() : session_(std::make_unique<eng::HeadlessBackend>(screen)) {
        session_.start();
        session_.world().ui_clear();
        session_.world().time_onoff = false;  // the clock's encounters would stop the frame
        area_ = session_.busiest_field_area();
        if (!session_.travel_to(area_)) throw std::runtime_error("no way there");
        session_.frames(60);  // the pools fill
        const eng::Object* field =
            session_.engine().scene()->Find(GameSession::area_path(area_) + "/Field");
        if (!field) throw std::runtime_error("the area has no field");
        for (const auto& standing : field->children()) standing->SetActive(true);
        launch();
        session_.frames(10);
    }
    /// One frame; each second the coins and bursts of a break are taken anew.
    void frame() {
        if (++frames_ % relaunch_frames == 0) launch();
        session_.engine().frame();
    }
    const eng::Scene& scene() { return *session_.engine().scene(); }
    int area() const { return area_; }

private:
    game::ObjectPoolManager& pools() {
        return *session_.engine().scene()->FindComponent<game::ObjectPoolManager>();
    }
    void launch() {
        for (eng::Object* o : taken_)
            if (o->active_self()) pools().Free(*o);
        taken_.clear();
        for (int i = 0; i < coins_in_flight; ++i) taken_.push_back(pools().Get("field_coin_00"));
        for (int i = 0; i < bursts; ++i) taken_.push_back(pools().Get("effect_broken"));
    }

    GameSession session_;
    int area_ = 0;
    std::vector<eng::Object*> taken_;
    int frames_ = 0;
};

}  // namespace

void BM_BusyFieldFrame(benchmark::State& state) {
    BusyField field;
    for (auto _ : state) field.frame();
    state.counters["area"] = field.area();
    state.counters["load_1min"] = load_1min();
}
BENCHMARK(BM_BusyFieldFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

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
    state.counters["area"] = field.area();
    state.counters["load_1min"] = load_1min();
    state.SetLabel("software renderer, off-screen, 1920x1080");
}
BENCHMARK(BM_BusyFieldSoftwareDraw)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace bench

BENCHMARK_MAIN();
