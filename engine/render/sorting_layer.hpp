#pragma once
// The world's drawing layers, back to front. Within a layer, sortingOrder decides, then
// scene order.

#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class SortingLayer { Background, Far, Default, Props, Characters, Foreground, Overlay };

inline std::vector<std::pair<std::string, int>> enum_names(SortingLayer) {
    return {{"Background", 0}, {"Far", 1},        {"Default", 2}, {"Props", 3},
            {"Characters", 4}, {"Foreground", 5}, {"Overlay", 6}};
}

}  // namespace eng
