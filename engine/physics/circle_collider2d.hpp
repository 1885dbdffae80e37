#pragma once
// A circle collider.

#include "engine/physics/collider2d.hpp"

namespace eng {

class CircleCollider2D : public Collider2D {
    ENG_COMPONENT(CircleCollider2D)
public:
    /// In the object's local units; an unevenly scaled object takes its larger scale.
    float radius = 0.5f;

protected:
    ColliderShape local_shape(Vec2 scale) const override;
};

}  // namespace eng
