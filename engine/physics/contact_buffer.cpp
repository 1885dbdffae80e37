/*
 * Turns each Box2D contact into an event that outlives it, finding the colliders through their
 * fixtures' user data.
 */
#include "engine/physics/contact_buffer.hpp"

#include "engine/physics/collider2d.hpp"

namespace eng {

namespace {
Collider2D* collider_of(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
}  // namespace

void ContactBuffer::record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = collider_of(fa);
    Collider2D* b = collider_of(fb);
    // Whether a sensor took part is read now, as either fixture may be destroyed before delivery.
    events_.push_back({begin, fa->IsSensor() || fb->IsSensor(), a, b, a, b});
}

}  // namespace eng
