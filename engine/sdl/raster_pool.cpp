/*
 * Runs queued jobs on a fixed set of threads and keeps their results until they are taken. One
 * mutex guards the queue, the results, the running count and the stop flag, but a job itself runs
 * unlocked, so submitting and taking go on meanwhile. Shutdown wakes the workers and joins them.
 */
#include "engine/sdl/raster_pool.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace eng::sdl {

RasterPool::RasterPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { work(); });
}

RasterPool::~RasterPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs not yet started are dropped; a running one finishes before its thread can be
        // joined.
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void RasterPool::submit(uint64_t ticket, Job job) {
    {
        const std::lock_guard lock(mutex_);
        queue_.emplace_back(ticket, std::move(job));
    }
    wake_.notify_one();
}

std::vector<std::pair<uint64_t, Raster>> RasterPool::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void RasterPool::wait_idle() {
    std::unique_lock lock(mutex_);
    // A job being run has already left the queue, so an empty queue alone does not mean idle.
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void RasterPool::work() {
    // Behind the drawing thread: a frame due must not wait for a picture ahead of need.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto [ticket, job] = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        Raster raster = job();
        lock.lock();
        --running_;
        // Stored before idle is signalled, so a take() after wait_idle() finds this result.
        done_.emplace_back(ticket, std::move(raster));
        if (queue_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace eng::sdl
