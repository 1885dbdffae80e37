#pragma once
// The standard easing curves, by their usual names, for tweens (and any component that keeps
// one as a scene value).

#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
std::vector<std::pair<std::string, int>> enum_names(Ease);

/// The eased share of the way at `progress` (0..1): 0 at 0 and 1 at 1; back and elastic
/// curves leave 0..1 on the way.
float eased(Ease ease, float progress);

}  // namespace eng
