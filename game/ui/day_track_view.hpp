#pragma once
// Shows the day's clock on the main screen's day track. The clock itself is six plain
// objects whose x positions the world reads and moves (the marker, the start and end of
// the day, the starts of evening, night and deep night); this view places the visible
// marker and phase dots along the track picture at the same fractions of the day.

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class day_track_view : public eng::Component {
    ENG_COMPONENT(day_track_view)
public:
    /// The clock objects, in the world's time_dot order.
    std::vector<eng::Ref<eng::Object>> time_dot;
    eng::Ref<eng::RectTransform> marker;  ///< shows time_dot[0]
    /// Show time_dot[1] to [5]; a missing entry is skipped.
    std::vector<eng::Ref<eng::RectTransform>> dots;
    float track_left = 0;    ///< canvas x of the day's start, in the marker's parent
    float track_length = 1;  ///< canvas units from the day's start to its end

    void Update() override;

private:
    /// The canvas x of clock object `i`; nothing when the clock is incomplete.
    std::optional<float> track_x(size_t i) const;
};

}  // namespace game
