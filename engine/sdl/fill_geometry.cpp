#include "engine/sdl/fill_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

UnitRect linear_fill(FillMethod method, FillOrigin origin, float amount) {
    const float a = std::clamp(amount, 0.f, 1.f);
    switch (method) {
        case FillMethod::Horizontal:
            return origin == 1 ? UnitRect{1 - a, 0, 1, 1} : UnitRect{0, 0, a, 1};
        case FillMethod::Vertical:
            return origin == 1 ? UnitRect{0, 0, 1, a} : UnitRect{0, 1 - a, 1, 1};
        default:
            return {};
    }
}

namespace {

/// Where a ray from the centre at `degrees` (0 right, 90 down: clockwise on screen) leaves
/// the unit square.
Vec2 edge_point(double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    const double c = std::cos(r), s = std::sin(r);
    const double t = 0.5 / std::max(std::abs(c), std::abs(s));
    return {static_cast<float>(0.5 + c * t), static_cast<float>(0.5 + s * t)};
}

}  // namespace

std::vector<Vec2> fill_fan(FillMethod method, FillOrigin origin, float amount, bool clockwise) {
    if (method != FillMethod::Radial360 || amount >= 1) {
        const UnitRect r = linear_fill(method, origin, amount);
        return {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
    }
    static constexpr double start_degrees[] = {90, 0, 270, 180};  // bottom, right, top, left
    const double start = start_degrees[std::clamp(origin, 0, 3)];
    const double sweep = 360.0 * std::clamp(amount, 0.f, 1.f) * (clockwise ? 1 : -1);
    const double end = start + sweep;
    std::vector<Vec2> fan = {{0.5f, 0.5f}, edge_point(start)};
    // Corners sit at 45 + 90k degrees; the edge is straight between two of them.
    const double step = clockwise ? 90 : -90;
    double corner = clockwise ? std::floor((start - 45) / 90) * 90 + 45 + 90
                              : std::ceil((start - 45) / 90) * 90 + 45 - 90;
    for (; clockwise ? corner < end : corner > end; corner += step)
        fan.push_back(edge_point(corner));
    fan.push_back(edge_point(end));
    return fan;
}

}  // namespace eng
