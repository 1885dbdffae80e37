// The game headless, as the console runs it with --volatile: a frame at home and in the
// busiest field area (target: 40 us), and how much faster than real time that runs (a
// frame is 1/60 s; target: 500 times). Then the home scene drawn at 1920 x 1080 by the
// software renderer, as `--render` and the screenshots draw it (target: 4 ms).
#include <benchmark/benchmark.h>

#include "bench/game_session.hpp"
#include "engine/backend/headless_backend.hpp"
#include "engine/sdl/offscreen_renderer.hpp"

namespace bench {

namespace {

std::unique_ptr<GameSession> session_in(int area) {
    auto session = std::make_unique<GameSession>(
        std::make_unique<eng::HeadlessBackend>(eng::ScreenSize{1920, 1080}));
    session->start();
    if (area >= 0 && !session->travel_to(area)) throw std::runtime_error("no way there");
    // Past the start-up's and the travel's one-off work.
    session->frames(120);
    return session;
}

void run_frames(benchmark::State& state, GameSession& session) {
    for (auto _ : state) session.engine().frame();
    // A frame is 1/60 s of game time.
    state.counters["x_real_time"] =
        benchmark::Counter(1.0 / 60, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

void BM_HeadlessFrameAtHome(benchmark::State& state) {
    auto session = session_in(-1);
    run_frames(state, *session);
}
BENCHMARK(BM_HeadlessFrameAtHome)->Unit(benchmark::kMicrosecond)->MinTime(2);

void BM_HeadlessFrameInBusiestField(benchmark::State& state) {
    auto probe = std::make_unique<GameSession>(
        std::make_unique<eng::HeadlessBackend>(eng::ScreenSize{1920, 1080}));
    probe->start();
    const int area = probe->busiest_field_area();
    state.counters["area"] = area;
    state.counters["objects"] = probe->objects_in(area);
    probe.reset();
    auto session = session_in(area);
    run_frames(state, *session);
}
BENCHMARK(BM_HeadlessFrameInBusiestField)->Unit(benchmark::kMicrosecond)->MinTime(2);

void software_frame_at_home(benchmark::State& state, bool welcome) {
    auto session = session_in(-1);
    if (!welcome) {
        session->world().ui_clear();
        session->frames(30);
    }
    eng::SdlOffscreenRenderer renderer;
    const eng::Scene& scene = *session->engine().scene();
    renderer.draw(scene, {1920, 1080});  // every picture rasterised once
    for (auto _ : state) renderer.draw(scene, {1920, 1080});
    state.counters["picture_loads"] = static_cast<double>(renderer.stats().picture_loads);
}

/// As a new day starts: the welcome screen over home, a full-screen dimmer beneath it.
void BM_SoftwareFrameAtHomeWelcomed(benchmark::State& state) {
    software_frame_at_home(state, true);
}
BENCHMARK(BM_SoftwareFrameAtHomeWelcomed)->Unit(benchmark::kMillisecond)->MinTime(2);

/// Once the welcome screen is closed.
void BM_SoftwareFrameAtHome(benchmark::State& state) {
    software_frame_at_home(state, false);
}
BENCHMARK(BM_SoftwareFrameAtHome)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace bench

BENCHMARK_MAIN();
