#include "engine/core/random.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

void Random::seed(uint64_t seed) {
    engine_.seed(seed);
}

void Random::queue(std::deque<double> values) {
    for (double v : values) queue_.push_back(v);
}

bool Random::take_queued(double& out) {
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

int32_t Random::range(int32_t lo, int32_t hi) {
    double queued = 0;
    if (take_queued(queued)) {
        if (queued == std::floor(queued) && queued >= lo && queued < std::max(hi, lo + 1))
            return static_cast<int32_t>(queued);
        log_warn("queued random value {} refused for the integer range [{}, {})", queued, lo, hi);
    }
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int32_t>(lo, hi - 1)(engine_);
}

float Random::range(float lo, float hi) {
    double queued = 0;
    if (hi < lo) std::swap(lo, hi);
    if (take_queued(queued)) {
        // Compared as the float it becomes, so that a bound written in decimal (-0.315)
        // names the float bound it stands for.
        const auto value = static_cast<float>(queued);
        if (value >= lo && value <= hi) return value;
        log_warn("queued random value {} refused for the range [{}, {}]", queued, lo, hi);
    }
    // uniform_real_distribution excludes hi; stepping past it makes hi reachable.
    const float upper = std::nextafter(hi, hi + 1.0f);
    float v = std::uniform_real_distribution<float>(lo, upper)(engine_);
    return v > hi ? hi : v;
}

}  // namespace eng
