#pragma once
// The one source of random draws. Integer draws take an inclusive lower and an exclusive
// upper bound; float draws take both bounds inclusive. The console can queue the values
// the next draws return.

#include <cstdint>
#include <deque>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0) : engine_(seed) {}

    void seed(uint64_t seed);
    /// lo <= result < hi; lo when the range is empty.
    int32_t range(int32_t lo, int32_t hi);
    /// lo <= result <= hi.
    float range(float lo, float hi);
    /// 0 <= result <= 1.
    float value() { return range(0.0f, 1.0f); }

    /// The next draws return these values, in order. A queued value outside a draw's range
    /// is refused (logged) and a real draw is made instead.
    void queue(std::deque<double> values);
    size_t queued() const { return queue_.size(); }

private:
    bool take_queued(double& out);
    std::mt19937_64 engine_;
    std::deque<double> queue_;
};

}  // namespace eng
