/*
 * Holds the fixed tables of the vaccine kinds and form groups and the small sums made from them.
 * Lookups check their index first, so one outside the tables gives an empty optional, one form or
 * an empty gauge.
 */
#include "game/zombie/zombie_rules.hpp"

#include <cmath>

#include "game/ui/term_format.hpp"

namespace game::zombie_rules {

namespace {

// Seconds, then diamonds, by vaccine kind: kind 2 takes 200 seconds or 20 diamonds.
constexpr std::array<Change, groups> changes{
    {{5, 1}, {60, 5}, {200, 20}, {300, 60}, {600, 80}, {30, 20}}};

constexpr std::array<eng::Color, groups> vaccine_colors{{{0.41f, 0.83f, 0, 1},
                                                         {1, 0.8f, 0, 1},
                                                         {0.07f, 0.67f, 0.8f, 1},
                                                         {0.9f, 0.08f, 0, 1},
                                                         {0.95f, 0.5f, 0.09f, 1},
                                                         {1, 0, 1, 1}}};

/// Forms per group, as the gauges count them.
constexpr std::array<int32_t, counted_groups> group_forms{14, 14, 14, 16, 8};

bool is_kind(int32_t kind) {
    return kind >= 0 && kind < groups;
}

}  // namespace

std::optional<Change> change_of(int32_t kind) {
    if (!is_kind(kind)) return std::nullopt;
    return changes[static_cast<size_t>(kind)];
}

std::optional<eng::Color> vaccine_color(int32_t kind) {
    if (!is_kind(kind)) return std::nullopt;
    return vaccine_colors[static_cast<size_t>(kind)];
}

int32_t forms_drawn(int32_t group) {
    // One form to draw from means that form 0 is the only outcome.
    if (group < 0 || group >= counted_groups) return 1;
    return group_forms[static_cast<size_t>(group)];
}

std::array<int32_t, 4> countdown_digits(int32_t seconds) {
    const int32_t left = seconds > 0 ? seconds : 0;
    // 6005 seconds are 100 minutes and 5 seconds; the minutes wrap to 0, giving 0, 0, 0, 5.
    // Negative times count as 0.
    const int32_t minutes = left / 60 % 100, rest = left % 60;
    return {minutes / 10, minutes % 10, rest / 10, rest % 10};
}

float gauge_fill(int32_t group, int32_t met) {
    if (group < 0 || group >= counted_groups) return 0;
    // Seven of 14 forms give 0.5. The result stays within 1 only while met does not exceed the
    // group's count.
    return static_cast<float>(met) / static_cast<float>(group_forms[static_cast<size_t>(group)]);
}

std::string percent_text(int32_t met, int32_t forms) {
    // No forms at all give "00" instead of a division by zero. Five of 66 is 7.6 percent, written
    // "08".
    const double share = forms > 0 ? static_cast<double>(met) / forms * 100 : 0;
    return zero_padded(std::lround(share), 2);
}

}  // namespace game::zombie_rules
