#pragma once
// The game clock. Time is counted in frame ticks so that it is exact: 60 frames of 1/60 s
// are one second, whatever the time scale was on the way.

#include <cstdint>

namespace eng {

struct GameTime {
    static constexpr double frames_per_second = 60.0;
    /// Slack when comparing tick counts, far below one tick.
    static constexpr double tick_epsilon = 1e-6;

    double scaled_ticks = 0;
    double unscaled_ticks = 0;
    int64_t frame_count = 0;
    float time_scale = 1;

    double time() const { return scaled_ticks / frames_per_second; }
    double unscaled_time() const { return unscaled_ticks / frames_per_second; }
    float delta_time() const { return static_cast<float>(time_scale / frames_per_second); }
    float unscaled_delta_time() const { return static_cast<float>(1 / frames_per_second); }

    void advance() {
        ++frame_count;
        scaled_ticks += time_scale;
        unscaled_ticks += 1;
    }
};

}  // namespace eng
