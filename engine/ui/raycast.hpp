#pragma once
// Which widget the pointer is on: the last one in drawing order (so the one on top) that
// is active, has a Graphic with raycastTarget, contains the point, and is under no
// CanvasGroup with blocksRaycasts off. Transparency does not matter: a faded-out widget
// still stops the pointer until its group stops blocking raycasts.

#include <optional>

#include "engine/backend/backend.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Object;
class Scene;

struct RaycastHit {
    Object* widget;       ///< the object of the graphic that was hit
    Object* canvas_root;  ///< the object of its canvas
};

std::optional<RaycastHit> raycast(const Scene& scene, ScreenSize screen, Vec2 point);

}  // namespace eng
