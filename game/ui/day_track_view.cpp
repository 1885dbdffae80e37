/*
 * Each frame, converts the clock objects' x positions into positions along the visible track.
 */
#include "game/ui/day_track_view.hpp"

#include <algorithm>

#include "engine/core/object.hpp"

namespace game {

ENG_DESCRIBE(day_track_view, eng::Component) {
    t.field("time_dot", &day_track_view::time_dot);
    t.field("marker", &day_track_view::marker);
    t.field("dots", &day_track_view::dots);
    t.field("track_left", &day_track_view::track_left);
    t.field("track_length", &day_track_view::track_length);
}

std::optional<float> day_track_view::track_x(size_t i) const {
    // Entries 1 and 2 mark the day's start and end, so every conversion needs them, whichever
    // object is asked for.
    if (time_dot.size() < 3 || i >= time_dot.size() || !time_dot[i] || !time_dot[1] || !time_dot[2])
        return std::nullopt;
    const float start = time_dot[1]->position().x;
    const float length = time_dot[2]->position().x - start;
    if (length <= 0) return std::nullopt;
    // With the day from 10 to 30, an object at 15 gives 0.25; a track at 100 of length 200 then
    // puts it at 150.
    const float share = std::clamp((time_dot[i]->position().x - start) / length, 0.0f, 1.0f);
    return track_left + share * track_length;
}

void day_track_view::Update() {
    if (const auto x = track_x(0); x && marker) marker->anchoredPosition.x = *x;
    for (size_t d = 0; d < dots.size(); ++d)
        if (const auto x = track_x(d + 1); x && dots[d]) dots[d]->anchoredPosition.x = *x;
}

}  // namespace game
