#include "engine/sdl/frame_pacer.hpp"

#include <thread>

namespace eng::sdl {

FramePacer::FramePacer(int frames_per_second, bool vsync)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / frames_per_second))),
      vsync_(vsync),
      due_(Clock::now() + period_) {}

void FramePacer::wait() {
    const auto now = Clock::now();
    if (vsync_) {
        // Sleeping a little before a working vsync would miss the next refresh: only a
        // present that returned in well under a frame is held back.
        const auto previous = due_ - period_;
        if (now - previous < period_ / 2) std::this_thread::sleep_until(due_);
        due_ = Clock::now() + period_;
        return;
    }
    if (now < due_) {
        std::this_thread::sleep_until(due_);
        due_ += period_;
    } else {
        due_ = now > due_ + period_ ? now + period_ : due_ + period_;
    }
}

}  // namespace eng::sdl
