#include "engine/render/view.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"

namespace eng {

View camera_view(const Camera& camera, ScreenSize screen) {
    const Vec3 at = camera.object().position();
    // A size of zero or less would turn the world inside out; keep a sliver instead.
    const float half_height = std::max(camera.orthographicSize, 0.01f);
    return {{at.x, at.y}, screen.height / (2 * half_height), screen};
}

namespace {
const Camera* first_camera(const Object& o) {
    for (const auto& child : o.children()) {
        if (!child->active()) continue;
        if (const auto* camera = child->GetComponent<Camera>()) return camera;
        if (const auto* below = first_camera(*child)) return below;
    }
    return nullptr;
}
}  // namespace

std::optional<View> find_view(const Scene& scene, ScreenSize screen) {
    const Camera* camera = first_camera(scene.root());
    if (!camera) return std::nullopt;
    return camera_view(*camera, screen);
}

}  // namespace eng
