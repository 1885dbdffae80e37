// The game in a window, each figure beside a bare SDL program doing the least of the same:
//  - window open to the first drawn frame of the title, against a bare window drawing one
//    frame (target: at most twice);
//  - idle at home at 60 Hz, the CPU time of the whole process (worker threads included)
//    against a bare window presenting at 60 Hz (target: at most three times);
//  - the worst frame through a game day: the phase changes, with a travel to every area
//    between them, drawn unpaced (target: none above 50 ms after start-up).
// Needs a display:
//   xvfb-run -s '-screen 0 1920x1080x24' build/<dir>/bench/window_bench
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "bench/game_session.hpp"
#include "engine/sdl/frame_pacer.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "game/core/ids.hpp"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr eng::ScreenSize window_size{1920, 1080};

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double process_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// A bare window, as SdlBackend opens it, presenting `frames` cleared frames paced to
/// `rate` (0: unpaced).
void bare_window(int frames, int rate) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    {
        eng::sdl::Window window(SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED,
                                                 SDL_WINDOWPOS_CENTERED, window_size.width,
                                                 window_size.height, SDL_WINDOW_RESIZABLE));
        eng::sdl::Renderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        std::optional<eng::sdl::FramePacer> pacer;
        if (rate > 0) pacer.emplace(rate, false);
        for (int i = 0; i < frames; ++i) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_SetRenderDrawColor(renderer.get(), 20, 30, 40, 255);
            SDL_RenderClear(renderer.get());
            SDL_RenderPresent(renderer.get());
            if (pacer) pacer->wait();
        }
    }
    SDL_Quit();
}

std::unique_ptr<eng::Backend> game_window(int rate) {
    eng::SdlOptions options;
    options.size = window_size;
    options.frame_rate = rate;
    return eng::make_sdl_backend(options);
}

}  // namespace

void BM_WindowOpenToFirstTitleFrame(benchmark::State& state) {
    double bare = 0, game = 0;
    for (auto _ : state) {
        const auto bare_start = Clock::now();
        bare_window(1, 0);
        bare += ms_since(bare_start);
        const auto start = Clock::now();
        {
            GameSession session(game_window(0));
            if (!session.engine().load_scene("title")) state.SkipWithError("no title scene");
            session.engine().frame();
            game += ms_since(start);
        }
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / n;
    state.counters["game_ms"] = game / n;
    state.counters["ratio"] = game / bare;
}
BENCHMARK(BM_WindowOpenToFirstTitleFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Idle at home with the welcome screen of a new day over it (a full-screen dimmer) or
/// once it is closed.
void idle_at_home(benchmark::State& state, bool welcome) {
    constexpr int frames = 300;  // five seconds
    double bare = 0, game = 0;
    for (auto _ : state) {
        double cpu = process_cpu_ms();
        bare_window(frames, 60);
        bare += process_cpu_ms() - cpu;
        GameSession session(game_window(60));
        session.start();
        if (!welcome) session.world().ui_clear();
        session.frames(120);  // past the start-up's rasters
        cpu = process_cpu_ms();
        session.frames(frames);
        game += process_cpu_ms() - cpu;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_cpu_ms_per_s"] = bare / n / (frames / 60.0);
    state.counters["game_cpu_ms_per_s"] = game / n / (frames / 60.0);
    state.counters["ratio"] = game / bare;
}

void BM_IdleAtHomeAt60Hz(benchmark::State& state) {
    idle_at_home(state, false);
}
BENCHMARK(BM_IdleAtHomeAt60Hz)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleAtHomeWelcomedAt60Hz(benchmark::State& state) {
    idle_at_home(state, true);
}
BENCHMARK(BM_IdleAtHomeWelcomedAt60Hz)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GameDayWorstFrame(benchmark::State& state) {
    double worst = 0;
    int64_t frames = 0, over = 0;
    std::string worst_stage;
    for (auto _ : state) {
        GameSession session(game_window(0));
        session.start();
        const char* stage = "start";
        const auto frame = [&] {
            const auto start = Clock::now();
            session.engine().frame();
            const double took = ms_since(start);
            if (took > worst) {
                worst = took;
                worst_stage = stage;
            }
            if (took > 50) ++over;
            ++frames;
        };
        const auto run = [&](int n) {
            for (int i = 0; i < n; ++i) frame();
        };
        game::world_stats& world = session.world();
        // The day's marks on the clock: evening, night, deep night and the day's end.
        const size_t marks[] = {3, 4, 5, 2};
        using namespace game::area;
        const int areas[] = {town_street, shelter, first_field, 1, 2,  3,  4,          5,
                             6,           7,       8,           9, 10, 11, last_field, home};
        size_t next_area = 0;
        const char* area_names[] = {"in area 20", "in area 21", "in area 0",  "in area 1",
                                    "in area 2",  "in area 3",  "in area 4",  "in area 5",
                                    "in area 6",  "in area 7",  "in area 8",  "in area 9",
                                    "in area 10", "in area 11", "in area 12", "at home"};
        const char* mark_names[] = {"into the evening", "into the night", "into deep night",
                                    "into the next day"};
        run(60);
        for (const size_t& mark : marks) {
            // Each phase: a few areas, then the clock just short of the next mark and
            // across it.
            for (int k = 0; k < 4 && next_area < std::size(areas); ++k) {
                session.travel_to(areas[next_area]);
                stage = area_names[next_area++];
                run(90);
            }
            eng::Object* marker = world.time_dot[0].get();
            const eng::Object* at = world.time_dot[mark].get();
            if (!marker || !at) break;
            eng::Vec3 p = marker->position();
            p.x = at->position().x - 0.002f;
            marker->set_position(p);
            stage = mark_names[&mark - marks];
            run(150);
        }
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_over_50ms"] = static_cast<double>(over);
    state.SetLabel("worst " + worst_stage);
}
BENCHMARK(BM_GameDayWorstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench

BENCHMARK_MAIN();
