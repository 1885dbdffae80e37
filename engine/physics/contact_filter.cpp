/*
 * Tells Box2D which fixture pairs may touch, from the placement each collider got when last
 * synced.
 */
#include "engine/physics/contact_filter.hpp"

#include "engine/physics/collider2d.hpp"

namespace eng {

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const auto* ca = reinterpret_cast<const Collider2D*>(a->GetUserData().pointer);
    const auto* cb = reinterpret_cast<const Collider2D*>(b->GetUserData().pointer);
    const Collider2D::Placement& pa = ca->link_.placement;
    const Collider2D::Placement& pb = cb->link_.placement;
    // A static Rigidbody2D counts as stationary too, so its colliders never meet those without a
    // body.
    if (pa.stationary && pb.stationary) return false;
    return !pa.carrier || pa.carrier != pb.carrier;
}

}  // namespace eng
