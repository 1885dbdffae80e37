#pragma once
// Smoothing steps shared by widgets that ease toward a value every frame.

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

/// Whether `a` and `b` are equal within a millionth of the larger magnitude (or eight times
/// the smallest positive float near zero).
inline bool approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

/// A critically damped step of `current` toward `target` taking about `smooth_time` seconds;
/// `velocity` carries over between steps. `max_speed` caps the change per second.
inline float smooth_damp(float current, float target, float& velocity, float smooth_time,
                         float max_speed, float dt) {
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2 / smooth_time;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float max_change = max_speed * smooth_time;
    const float change = std::clamp(current - target, -max_change, max_change);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

}  // namespace eng
