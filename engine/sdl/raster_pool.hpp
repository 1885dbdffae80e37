#pragma once
// Worker threads that rasterise pictures away from the thread that draws. A job makes a
// surface and nothing else (no renderer call): textures are made from the finished
// surfaces by the drawing thread, when it takes them.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

struct Raster {
    Surface surface;
    std::string error;    ///< why there is no surface
    bool opaque = false;  ///< every pixel fully covers what lies beneath
    std::optional<uint32_t> uniform =
        std::nullopt;  ///< the one ARGB colour of every pixel, if alike
};

class RasterPool {
public:
    using Job = std::function<Raster()>;

    /// `threads` workers (at least one).
    explicit RasterPool(int threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    /// Queues `job`; its result comes back from take() under `ticket`.
    void submit(uint64_t ticket, Job job);
    /// The jobs finished since the last call, in no particular order. Never waits.
    std::vector<std::pair<uint64_t, Raster>> take();
    /// Waits until every queued job has finished (their results then wait for take()).
    void wait_idle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<uint64_t, Job>> queue_;
    std::vector<std::pair<uint64_t, Raster>> done_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace eng::sdl
