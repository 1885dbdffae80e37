#pragma once
// Which part of a picture a filled image shows, in the picture's unit square (0..1 both
// ways, y down). The radial fill sweeps angles of the unit square, not of the drawn
// rectangle, so an eighth of a fill always reaches a corner whatever the picture's shape.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {

struct UnitRect {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    friend bool operator==(const UnitRect&, const UnitRect&) = default;
};

/// The shown part of a horizontal or vertical fill (the whole square for any other method).
UnitRect linear_fill(FillMethod method, FillOrigin origin, float amount);

/// The shown part of any fill as a triangle fan (triangles share the first point): the
/// corners of a rectangle, or for a radial 360 fill the centre, then points along the
/// square's edge from where the arc starts to where it ends, corners included.
std::vector<Vec2> fill_fan(FillMethod method, FillOrigin origin, float amount, bool clockwise);

}  // namespace eng
