#pragma once
// The zombie's fixed numbers: what each vaccine kind's change costs in time and diamonds,
// the colour of its mark, how many forms each group holds, and how the count-down and the
// diary's progress are written.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.hpp"

namespace game::zombie_rules {

/// Her states (world_stats::zombie_stats[0]); 0 to 5 are the form groups.
inline constexpr int32_t plain = 6;
inline constexpr int32_t changing = 7;
inline constexpr int32_t dead = 8;
inline constexpr int32_t groups = 6;
inline constexpr int32_t final_group = 5;  ///< its one form opens the final boss's lair
/// Groups 0 to 4 count towards the gauges, the percentage and the perfect frame.
inline constexpr int32_t counted_groups = 5;
/// Her food or water at or below this shows she is hungry or thirsty.
inline constexpr float wanting = 20;
inline constexpr int32_t form_reward = 10;  ///< diamonds, once per form, from the diary

struct Change {
    int32_t seconds;   ///< how long she changes
    int32_t diamonds;  ///< what ends the change at once
};

/// The change of vaccine kind `kind`; none outside 0 to 5.
std::optional<Change> change_of(int32_t kind);

/// The colour of the vaccine mark of kind `kind`; none outside 0 to 5.
std::optional<eng::Color> vaccine_color(int32_t kind);

/// The forms a change of group `group` draws from: 0 to this, exclusive. Every other group
/// (the final one) always gives form 0.
int32_t forms_drawn(int32_t group);

/// The count-down's four digit places, minutes first: 125 s → 0, 2, 0, 5. Minutes beyond 99
/// keep their last two digits.
std::array<int32_t, 4> countdown_digits(int32_t seconds);

/// A group's gauge, 0 to 1, for `met` forms met; 0 outside groups 0 to 4.
float gauge_fill(int32_t group, int32_t met);

/// The overall share met, in whole percent with at least two digits: "00", "07", "100".
std::string percent_text(int32_t met, int32_t forms);

}  // namespace game::zombie_rules
