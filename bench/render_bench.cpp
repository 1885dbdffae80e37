// One steady frame of 500 sprites (a tenth solid, a tenth faded, a few turned or filled)
// and 200 texts (a tenth Chinese, a quarter with a colour tag) at 1920 x 1080: with the
// software renderer (off-screen, as in CI), with the window's default renderer (under Xvfb
// for a GL renderer; SDL's dummy video driver when there is no display), and on a 16 x 16
// target where every pixel is clipped away, which leaves the cost of walking the list and
// its caches. The CPU time of the whole process per frame (a GL renderer on llvmpipe
// rasterises in worker threads, as a GPU would), with the drawing thread's own share as
// `main_thread_ms`; every picture and text already cached as on a steady screen; the label
// names the renderer that ran. Target: under 4 ms.
//   xvfb-run -s '-screen 0 1920x1080x24' build/<dir>/bench/render_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/assets.hpp"
#include "engine/sdl/offscreen_renderer.hpp"
#include "engine/sdl/sdl_backend.hpp"

namespace {

namespace fs = std::filesystem;

constexpr eng::ScreenSize screen{1920, 1080};
constexpr int sprite_count = 500, text_count = 200, picture_count = 8;

/// A few small SVG pictures in a temporary folder, so the benchmark needs no game data.
class BenchPictures {
public:
    BenchPictures() {
        root_ = fs::temp_directory_path() / ("scrapheart-render-bench-" + std::to_string(getpid()));
        fs::create_directories(root_ / "pictures" / "bench");
        for (int i = 0; i < picture_count; ++i) {
            std::ofstream(root_ / "pictures" / "bench" / ("p" + std::to_string(i) + ".svg"))
                << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                << "<circle cx='32' cy='32' r='" << 20 + i << "' fill='#" << std::hex
                << (0x305070 + i * 0x1A2B3C) % 0xFFFFFF << "'/>"
                << "<rect x='8' y='40' width='48' height='12' rx='4' fill='#e0c090'/></svg>";
        }
        assets_.scan(root_, root_);
    }
    ~BenchPictures() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const eng::Assets& assets() const { return assets_; }

private:
    fs::path root_;
    eng::Assets assets_;
};

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// Runs `frame` once per iteration and reports the drawing thread's CPU time beside the
/// process's.
template <class Frame>
void measure(benchmark::State& state, Frame frame) {
    const double start = thread_cpu_ms();
    for (auto _ : state) frame();
    state.counters["main_thread_ms"] =
        benchmark::Counter(thread_cpu_ms() - start, benchmark::Counter::kAvgIterations);
}

eng::DrawList busy_frame() {
    eng::DrawList list;
    list.clear = {0.2f, 0.25f, 0.3f, 1};
    for (int i = 0; i < sprite_count; ++i) {
        eng::DrawSprite s;
        s.picture = i % 10 == 9 ? "" : "bench/p" + std::to_string(i % picture_count);
        const float side = 32 + static_cast<float>(i % 4) * 24;
        s.dst = {static_cast<float>((i * 197) % (screen.width - 100)),
                 static_cast<float>((i * 101) % (screen.height - 100)), side, side};
        s.color = {1, 1, 1, i % 10 == 3 ? 0.6f : 1};
        s.flip_x = i % 3 == 0;
        if (i % 25 == 0) s.rotation = static_cast<float>(i % 360);
        if (i % 50 == 1) s.fill = eng::FillMethod::Radial360, s.fill_amount = 0.6f;
        if (i % 50 == 2) s.fill = eng::FillMethod::Horizontal, s.fill_amount = 0.4f;
        list.commands.push_back({eng::DrawCommand::Kind::Sprite, s, {}});
    }
    for (int i = 0; i < text_count; ++i) {
        eng::DrawText t;
        t.text = i % 10 == 0  ? "僵尸 " + std::to_string(i) + " 殭屍"
                 : i % 4 == 0 ? "<color=red>" + std::to_string(i) + "</color>/50"
                              : "Coins " + std::to_string(i * 37);
        t.box = {static_cast<float>((i * 263) % (screen.width - 220)),
                 static_cast<float>((i * 53) % (screen.height - 50)), 220, 50};
        t.color = {1, 1, 1, 1};
        t.font_size = 20 + static_cast<float>(i % 3) * 6;
        t.align = i % 2 ? eng::TextAlign::MiddleCenter : eng::TextAlign::UpperLeft;
        list.commands.push_back({eng::DrawCommand::Kind::Text, {}, t});
    }
    return list;
}

void software_frame(benchmark::State& state, eng::ScreenSize target) {
    const BenchPictures pictures;
    const eng::DrawList frame = busy_frame();
    eng::SdlOffscreenRenderer renderer;
    for (int warm = 0; warm < 2; ++warm) renderer.draw(frame, target, pictures.assets());
    measure(state, [&] { renderer.draw(frame, target, pictures.assets()); });
    state.SetLabel("software renderer, off-screen");
}

void BM_SoftwareFrame(benchmark::State& state) {
    software_frame(state, screen);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ListWalkOnly(benchmark::State& state) {
    software_frame(state, {16, 16});
}
BENCHMARK(BM_ListWalkOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

std::unique_ptr<eng::SdlBackend> open_window() {
    eng::SdlOptions options;
    options.size = screen;
    options.frame_rate = 0;  // neither vsync nor a timer: the drawing alone
    try {
        return std::make_unique<eng::SdlBackend>(options);
    } catch (const eng::DisplayUnavailable&) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return std::make_unique<eng::SdlBackend>(options);
    }
}

void BM_WindowFrame(benchmark::State& state) {
    const BenchPictures pictures;
    const eng::DrawList frame = busy_frame();
    auto window = open_window();
    for (int warm = 0; warm < 2; ++warm) window->present(frame, pictures.assets());
    measure(state, [&] { window->present(frame, pictures.assets()); });
    state.SetLabel(window->renderer_info());
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
