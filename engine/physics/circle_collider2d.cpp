/*
 * Gives the base collider a circle, scaled with its object, to place in the physics world.
 */
#include "engine/physics/circle_collider2d.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

ENG_DESCRIBE(CircleCollider2D, Collider2D) {
    t.field("radius", &CircleCollider2D::radius);
}

ColliderShape CircleCollider2D::local_shape(Vec2 scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = {offset.x * scale.x, offset.y * scale.y};
    // Scale (-3, 2) with radius 0.5 gives 1.5; the signs only mirror the offset.
    shape.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

}  // namespace eng
