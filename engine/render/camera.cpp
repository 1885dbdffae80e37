/*
 * Describes Camera's two fields to reflection under their scene names.
 */
#include "engine/render/camera.hpp"

namespace eng {

ENG_DESCRIBE(Camera, Component) {
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace eng
