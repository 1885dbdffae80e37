#include "engine/physics/box_collider2d.hpp"

#include <cmath>

namespace eng {

ENG_DESCRIBE(BoxCollider2D, Collider2D) {
    t.field("size", &BoxCollider2D::size);
}

ColliderShape BoxCollider2D::local_shape(Vec2 scale) const {
    // A mirrored object (negative scale) mirrors the offset, not the box.
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = {offset.x * scale.x, offset.y * scale.y};
    shape.half_size = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
    return shape;
}

}  // namespace eng
