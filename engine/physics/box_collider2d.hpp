#pragma once
// An axis-aligned box collider.

#include "engine/physics/collider2d.hpp"

namespace eng {

class BoxCollider2D : public Collider2D {
    ENG_COMPONENT(BoxCollider2D)
public:
    /// Width and height in the object's local units.
    Vec2 size = {1, 1};

protected:
    ColliderShape local_shape(Vec2 scale) const override;
};

}  // namespace eng
