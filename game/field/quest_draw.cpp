// The quest window's rows and the badge, redrawn from the quests' state.

#include <fmt/format.h>

#include "engine/ui/image.hpp"
#include "game/core/currency.hpp"
#include "game/field/quest_stats.hpp"
#include "game/ui/object_parts.hpp"

namespace game {

namespace {

// A target of 0 or less counts as reached, which also avoids a division by zero; 3 of 4 gives
// 0.75.
float share(int32_t now, int32_t target) {
    return target > 0 ? static_cast<float>(now) / static_cast<float>(target) : 1.0F;
}

}  // namespace

// Draws an unpaid quest and moves it from state 0 to 1 once the count reaches the target. Calling
// it again in state 1 is harmless, and a paid quest is left alone.
void quest_stats::check_quest(int32_t a) {
    if (a < 0 || static_cast<size_t>(a) >= quest_arr.size()) return;
    quest& q = quest_arr[a];
    if (q.stats == 2) return;
    parts::fill(q.gage, share(q.achievement_ing, q.achievement));
    if (q.achievement_ing < q.achievement) {
        parts::text(q.text_ing, fmt::format("{0}/{1}", Currency::currency(q.achievement_ing),
                                            Currency::currency(q.achievement)));
        return;
    }
    q.stats = 1;
    parts::shown(q.icon_complete, true);
    parts::text(q.text_ing, "");
    // No scan is needed here, as this quest itself is waiting for its reward.
    parts::shown(quest_alarm, true);
}

// Only draws the paid look; the state is set to 2 by the reward methods before they call this.
void quest_stats::check_quest_rewarded(int32_t a) {
    if (a < 0 || static_cast<size_t>(a) >= quest_arr.size()) return;
    quest& q = quest_arr[a];
    // The second picture is the paid button; with a shorter list the button keeps its picture.
    if (button_arr.size() > 1) parts::picture(q.button, button_arr[1]);
    // Drawn full here too: after a restart no earlier redraw has filled it.
    parts::fill(q.gage, 1);
    parts::shown(q.icon_complete, true);
    parts::text(q.text_ing, "");
    parts::shown(q.icon_reward, false);
    parts::shown(q.icon_good, true);
}

// Draws a repeating quest and holds its count at the maximum: 12 of 10 becomes 10, so surplus
// progress is not carried into the next round.
void quest_stats::check_quest_sub(int32_t a) {
    if (a < 0 || static_cast<size_t>(a) >= quest_sub_arr.size()) return;
    quest_sub& q = quest_sub_arr[a];
    if (q.now < q.max) {
        parts::text(q.text_gage,
                    fmt::format("{0}/{1}", Currency::currency(q.now), Currency::currency(q.max)));
        parts::fill(q.gage, share(q.now, q.max));
        parts::shown(q.icon_alarm, false);
    } else {
        q.now = q.max;
        parts::text(q.text_gage, fmt::format("{0}/{0}", Currency::currency(q.max)));
        parts::fill(q.gage, 1);
        parts::shown(q.icon_alarm, true);
        // Only the full case refreshes the badge. Callers that empty a row must call
        // check_quest_alarm themselves, as btn_quest_sub_reward does.
        check_quest_alarm();
    }
    parts::text(q.text_level, std::to_string(q.level));
    parts::text(q.text_reward, Currency::currency(sub_reward(a)));
}

// Looks through both lists, since one collected reward must not hide the badge while another still
// waits.
void quest_stats::check_quest_alarm() {
    bool waiting = false;
    for (const quest& q : quest_arr) waiting = waiting || q.stats == 1;
    for (const quest_sub& q : quest_sub_arr) waiting = waiting || q.now >= q.max;
    parts::shown(quest_alarm, waiting);
}

void quest_stats::check_all_quest() {
    for (int32_t i = 0; i < static_cast<int32_t>(quest_arr.size()); ++i) {
        if (quest_arr[i].stats < 2)
            check_quest(i);
        else
            check_quest_rewarded(i);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(quest_sub_arr.size()); ++i) check_quest_sub(i);
    // The row redraws can only switch the badge on for a one-time quest, so this last pass is what
    // switches it off.
    check_quest_alarm();
}

}  // namespace game
