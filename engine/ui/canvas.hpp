#pragma once
// The root of a widget tree. A screen-space canvas covers the screen and is scaled from
// its reference resolution: with matchWidthOrHeight 1 the screen's height always holds
// referenceResolution.y canvas units, so a layout made at 16:9 keeps its heights from 4:3
// to 21:9 and the canvas just gets narrower or wider (0 matches the width instead; values
// between blend the two). A world-space canvas is a board in the world instead: its
// RectTransform's sizeDelta and pivot give its rectangle in canvas units, placed at its
// object's position, one canvas unit per world unit times the object's scale.
//
// Drawing order: world-space canvases take part in the sprites' sorting by sortingLayer
// and sortingOrder; screen-space canvases are drawn over the world, lowest sortingOrder
// first. Inside a canvas, widgets draw in hierarchy order: a parent before its children,
// siblings in order, so later means on top. A Canvas below another canvas is an ordinary
// widget of it.

#include <cstdint>
#include <optional>

#include "engine/backend/backend.hpp"
#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sorting_layer.hpp"
#include "engine/ui/widget_frame.hpp"

namespace eng {

struct View;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
inline std::vector<std::pair<std::string, int>> enum_names(RenderMode) {
    return {{"ScreenSpaceOverlay", 0}, {"WorldSpace", 1}};
}

class Canvas : public Component {
    ENG_COMPONENT(Canvas)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution = {1920, 1080};  ///< canvas units the layout was made for
    float matchWidthOrHeight = 1;             ///< 0 match the width … 1 match the height
    int32_t sortingOrder = 0;                 ///< higher draws later, on top
    SortingLayer sortingLayer = SortingLayer::Default;  ///< world space only

    /// Screen pixels per canvas unit of a screen-space canvas.
    float scale_factor(ScreenSize screen) const;
    /// Its size in canvas units on the engine's screen.
    Vec2 size() const;
    /// The frame of its own object; nothing for a world-space canvas without a view.
    std::optional<WidgetFrame> root_frame(ScreenSize screen, const View* view) const;
};

/// The canvas whose tree holds `object`: the topmost Canvas on it or its parents, or null.
Canvas* root_canvas(const Object& object);

}  // namespace eng
