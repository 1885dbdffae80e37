// What standing triggers cost: a frame of a scene with 250 to 8,000 trigger colliders on no
// body, spread over areas and groups as the town's are, while one dynamic body walks
// through them. The counter per_trigger is the frame's time shared out over the triggers;
// the run with no triggers is the reference.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bare_engine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace bench {

namespace {

/// Triggers in 10 areas of groups of 25, one unit apart; a walker moving along the first.
void build(eng::Scene& scene, int triggers) {
    for (int i = 0; i < triggers; ++i) {
        const int area = i % 10, group = i / 250, slot = i % 25;
        const std::string area_name = "Area" + std::to_string(area);
        eng::Object* parent = scene.Find(area_name);
        if (!parent) parent = &scene.CreateObject(area_name);
        const std::string group_name = "Group" + std::to_string(group);
        eng::Object* g = parent->Find(group_name);
        if (!g) {
            g = &scene.CreateObject(group_name, parent);
            g->localPosition = {static_cast<float>(group) * 30.f, static_cast<float>(area) * 5, 0};
        }
        eng::Object& o = scene.CreateObject("trigger" + std::to_string(i), g);
        o.localPosition = {static_cast<float>(slot), 0, 0};
        auto* box = o.AddComponent<eng::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.6f, 2};
    }
    eng::Object& walker = scene.CreateObject("walker");
    auto* body = walker.AddComponent<eng::Rigidbody2D>();
    body->gravityScale = 0;
    body->velocity = {3, 0};
    walker.AddComponent<eng::BoxCollider2D>()->size = {0.5f, 1};
}

}  // namespace

void BM_StandingTriggers(benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    auto engine = make_engine();
    build(*engine->scene(), triggers);
    // Past the time a still body takes to fall asleep.
    for (int i = 0; i < 120; ++i) engine->frame();
    for (auto _ : state) engine->frame();
    if (triggers > 0)
        state.counters["per_trigger"] = benchmark::Counter(
            triggers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StandingTriggers)
    ->Arg(0)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace bench

BENCHMARK_MAIN();
