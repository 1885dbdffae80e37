#pragma once
// Work handed to the main thread: platform results (advertisement outcomes, HTTP answers)
// are posted here from any thread and run once a frame, before the scene's frame, so game
// code only ever sees them between its own steps.

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainQueue {
public:
    /// Thread-safe. The task runs in the next drain, never inside the call that posted it.
    void post(std::function<void()> task);
    /// Runs what was posted before this call; tasks posted meanwhile wait for the next drain.
    void drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace eng
