#pragma once
// Holds the window to its frame rate: game time advances one fixed step per frame, so
// frames must not come faster. With vsync the display paces and this only steps in when
// presenting clearly did not wait (a driver that ignores vsync); without it, a timer paces.

#include <chrono>

namespace eng::sdl {

class FramePacer {
public:
    FramePacer(int frames_per_second, bool vsync);
    /// Called after each present: sleeps until the next frame is due. A late frame
    /// restarts the schedule, so the game slows down rather than rushing to catch up.
    void wait();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_;
    bool vsync_;
    Clock::time_point due_;
};

}  // namespace eng::sdl
