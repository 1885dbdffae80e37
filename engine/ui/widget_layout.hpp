#pragma once
// Laying out one widget on demand: its canvas's root frame, then each RectTransform on the
// way down. Drawing and pointer routing lay out whole trees in one walk instead
// (canvas_walk.hpp); both use child_frame, so they always agree.

#include <optional>

#include "engine/ui/widget_frame.hpp"

namespace eng {

class Object;

/// The frame `object` is drawn in on the engine's screen now, active or not; nothing when
/// it is not under a canvas, or under a world-space canvas while no camera is active.
std::optional<WidgetFrame> widget_frame(const Object& object);

}  // namespace eng
