/*
 * Swaps the pending tasks out under the lock and runs them unlocked, so a running task may itself
 * post.
 */
#include "engine/platform/main_queue.hpp"

namespace eng {

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(tasks_);
    }
    for (auto& task : ready) task();
}

}  // namespace eng
