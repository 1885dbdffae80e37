#pragma once
// The world's view. The scene's first active camera (in scene order) centres the screen on
// its object's position and shows 2 × orthographicSize world units from the bottom of the
// screen to the top, whatever the screen's width: wider screens see more to the sides.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

class Camera : public Component {
    ENG_COMPONENT(Camera)

    float orthographicSize = 5.4f;         ///< half the view's height, world units (> 0)
    Color backgroundColor = {0, 0, 0, 1};  ///< what the frame is cleared to
};

}  // namespace eng
