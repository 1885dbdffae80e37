// Engine hot paths: one frame of a busy scene, and loading a large scene file.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/bare_engine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/scene/scene_loader.hpp"

namespace bench {

// The load on the engine in these benchmarks: its own update is a single addition, so the time
// measured is mostly the engine's.
struct Ticker : eng::Component {
    ENG_COMPONENT(Ticker)
    void Update() override { ticks += step; }
    int32_t ticks = 0;
    int32_t step = 1;
    float weight = 0.5f;
    std::string label = "pile";
    std::vector<int32_t> levels = {0, 0, 0};
    eng::Ref<eng::Object> target;
};

// These names are the keys that the scene file in BM_Load5000ObjectScene uses, so a field renamed
// here must be renamed there as well.
ENG_DESCRIBE(Ticker, eng::Component) {
    t.field("ticks", &Ticker::ticks);
    t.field("step", &Ticker::step);
    t.field("weight", &Ticker::weight);
    t.field("label", &Ticker::label);
    t.field("levels", &Ticker::levels);
    t.field("target", &Ticker::target);
}

// Never finishes, so it stays in the routine count; at 1/60 s a frame it wakes about once in 30
// frames.
eng::Routine every_half_second(Ticker& t) {
    for (;;) {
        co_await eng::wait(0.5);
        ++t.ticks;
    }
}

// The costly counterpart of every_half_second: it resumes on each frame.
eng::Routine every_frame(Ticker& t) {
    for (;;) {
        co_await eng::next_frame();
        ++t.ticks;
    }
}

// 2,000 objects in a shallow tree (40 groups of 50), 500 of them running a routine.
void BM_Frame2000Objects500Routines(benchmark::State& state) {
    auto engine = make_engine();
    eng::Scene& scene = *engine->scene();
    int routines = 0;
    for (int g = 0; g < 40; ++g) {
        eng::Object& group = scene.CreateObject("group" + std::to_string(g));
        for (int i = 0; i < 50; ++i) {
            auto* t = scene.CreateObject("o" + std::to_string(i), &group).AddComponent<Ticker>();
            // The first 500 objects get a routine, which fills groups 0 to 9 (10 x 50). Even
            // counts wait half a second and odd ones a frame, giving 250 of each kind.
            if (routines < 500) {
                t->StartCoroutine("tick", routines % 2 ? every_frame(*t) : every_half_second(*t));
                ++routines;
            }
        }
    }
    // One frame outside the timed loop takes the first-frame work of the new components out of the
    // result.
    engine->frame();
    for (auto _ : state) engine->frame();
    // Reported so that a run whose routines have ended early shows a count below 500.
    state.counters["routines"] = static_cast<double>(scene.routines().count());
}
BENCHMARK(BM_Frame2000Objects500Routines)->Unit(benchmark::kMicrosecond);

// Objects switched off wait at no cost: 100 active objects beside 0 or 400 inactive ones
// of three components each, never started; the run without them is the reference.
void BM_FrameBesideInactiveObjects(benchmark::State& state) {
    auto engine = make_engine();
    eng::Scene& scene = *engine->scene();
    for (int i = 0; i < 100; ++i)
        scene.CreateObject("on" + std::to_string(i)).AddComponent<Ticker>();
    // Created for both arguments, so the two runs differ only in the shelf's children.
    eng::Object& shelf = scene.CreateObject("shelf");
    for (int64_t i = 0; i < state.range(0); ++i) {
        eng::Object& o = scene.CreateObject("off" + std::to_string(i), &shelf);
        // Switched off before the components are added, so they join an object that is already
        // inactive.
        o.SetActive(false);
        for (int c = 0; c < 3; ++c) o.AddComponent<Ticker>();
    }
    engine->frame();
    for (auto _ : state) engine->frame();
}
BENCHMARK(BM_FrameBesideInactiveObjects)->Arg(0)->Arg(400)->Unit(benchmark::kMicrosecond);

// A 5,000-object scene file: 100 groups of 50 objects, each with a component of 6 fields.
void BM_Load5000ObjectScene(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "scrapheart_bench_scene";
    std::filesystem::create_directories(dir);
    const auto file = dir / "big.json";
    {
        nlohmann::json groups = nlohmann::json::array();
        for (int g = 0; g < 100; ++g) {
            nlohmann::json children = nlohmann::json::array();
            // 49 children and the group itself make 50 objects, and 100 groups make 5,000. Each
            // target is the path of the child's own group, such as "/g3", so the file holds
            // references as well as plain values.
            for (int i = 0; i < 49; ++i)
                children.push_back({{"name", "o" + std::to_string(i)},
                                    {"position", {i * 0.5, 0, 0}},
                                    {"components",
                                     {{{"type", "Ticker"},
                                       {"step", i},
                                       {"weight", 1.5},
                                       {"label", "junk pile"},
                                       {"levels", {1, 2, 3}},
                                       {"target", "/g" + std::to_string(g)}}}}});
            groups.push_back({{"name", "g" + std::to_string(g)}, {"children", children}});
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the first load.
        std::ofstream(file) << nlohmann::json{{"objects", groups}}.dump();
    }
    auto engine = make_engine();
    for (auto _ : state) {
        // A new scene for each pass keeps loads from piling up; building and destroying it is part
        // of the measured time, as is reading the file.
        eng::Scene scene(*engine, "big");
        eng::SceneLoader(engine->assets()).load(file, scene.root(), scene);
        benchmark::DoNotOptimize(scene.root().children().size());
    }
}
BENCHMARK(BM_Load5000ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace bench

BENCHMARK_MAIN();
