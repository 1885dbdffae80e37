// Console paths resolve in time linear in their length, up to the longest path accepted:
// compare the reported complexity (benchmark's BigO) when changing how paths resolve.
#include <benchmark/benchmark.h>

#include "engine/backend/headless_backend.hpp"
#include "engine/console/console.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/reflect/describe.hpp"

namespace bench {

namespace {

eng::EngineOptions options() {
    eng::EngineOptions o;
    o.seed = 1;
    return o;
}

}  // namespace

// An object whose name is all dots and letters, as long as a path may be: every dot could
// end the object's part of the path.
void BM_ResolveDottedObjectName(benchmark::State& state) {
    eng::Engine engine(options(), std::make_unique<eng::HeadlessBackend>(eng::ScreenSize{}));
    engine.load_scene("none");
    std::string name = "a";
    while (name.size() + 2 < size_t(state.range(0))) name += ".a";
    eng::Object& parent = engine.scene()->CreateObject("p");
    engine.scene()->CreateObject(name, &parent);
    engine.scene()->CreateObject("a", &parent);
    eng::Console console(engine);
    const std::string line =
        R"({"op":"get","path":"/p/)" + name.substr(0, name.size() - 2) + R"(.b"})";
    for (auto _ : state) benchmark::DoNotOptimize(console.handle_line(line));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResolveDottedObjectName)
    ->RangeMultiplier(2)
    ->Range(256, eng::Paths::max_length)
    ->Complexity();

// Many steps: a reference that leads back to its own object, followed again and again.
struct Loop : eng::Component {
    ENG_COMPONENT(Loop)
    eng::Ref<eng::Object> self;
};

ENG_DESCRIBE(Loop, eng::Component) {
    t.field("self", &Loop::self);
}

void BM_ResolveManySteps(benchmark::State& state) {
    eng::Engine engine(options(), std::make_unique<eng::HeadlessBackend>(eng::ScreenSize{}));
    engine.load_scene("none");
    eng::Object& o = engine.scene()->CreateObject("o");
    o.AddComponent<Loop>()->self = &o;
    eng::Console console(engine);
    std::string path = "/o";
    while (path.size() + 20 < size_t(state.range(0))) path += ".Loop.self";
    const std::string line = R"({"op":"get","path":")" + path + R"(.name"})";
    for (auto _ : state) benchmark::DoNotOptimize(console.handle_line(line));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResolveManySteps)
    ->RangeMultiplier(2)
    ->Range(256, eng::Paths::max_length)
    ->Complexity();

}  // namespace bench

BENCHMARK_MAIN();
