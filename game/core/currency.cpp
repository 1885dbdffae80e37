#include "game/core/currency.hpp"

#include <fmt/format.h>

namespace game {

namespace {

/// `groups` is the most groups of three that are split off; the magnitude is unsigned so
/// that the lowest value of either width keeps its digits.
std::string grouped(bool negative, uint64_t magnitude, int groups) {
    uint64_t divisor = 1;
    int count = 1;
    while (count < groups && magnitude >= divisor * 1000) {
        divisor *= 1000;
        ++count;
    }
    std::string text = negative ? "-" : "";
    for (int g = 0; g < count; ++g) {
        const uint64_t q = magnitude / divisor;
        text += g == 0 ? fmt::format("{}", q) : fmt::format(",{:03}", q);
        magnitude -= q * divisor;
        divisor /= 1000;
    }
    return text;
}

uint64_t magnitude(int64_t value) {
    return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

ENG_DESCRIBE(Currency, eng::Component) {
    t.op("currency", static_cast<std::string (*)(int64_t)>(&Currency::currency));
}

std::string Currency::currency(int64_t value) {
    return grouped(value < 0, magnitude(value), 5);
}

std::string Currency::currency(int32_t value) {
    return grouped(value < 0, magnitude(value), 4);
}

}  // namespace game
