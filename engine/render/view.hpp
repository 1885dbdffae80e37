#pragma once
// The map from world units (y up) to screen pixels (top-left origin, y down) that a camera
// gives.

#include <optional>

#include "engine/backend/backend.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Camera;
class Scene;

struct View {
    Vec2 center;                  ///< the world point at the middle of the screen
    float pixels_per_unit = 100;  ///< screen pixels per world unit
    ScreenSize screen;

    Vec2 to_screen(Vec2 world) const {
        return {screen.width * 0.5f + (world.x - center.x) * pixels_per_unit,
                screen.height * 0.5f - (world.y - center.y) * pixels_per_unit};
    }
};

View camera_view(const Camera& camera, ScreenSize screen);
/// The view of the scene's first active camera; nothing when there is none.
std::optional<View> find_view(const Scene& scene, ScreenSize screen);

}  // namespace eng
