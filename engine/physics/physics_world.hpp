#pragma once
// The scene's 2D physics: a Box2D world stepped once a frame, side-on (gravity points down).
//
// Units: object positions and collider sizes are world units (100 picture pixels); velocities
// are units per second, forces and impulses use each body's `mass`.
//
// Each step: bodies take their objects' settings and positions (an object moved by code is
// teleported), colliders take their objects' size and scale, the world steps, and the bodies
// that moved write their positions back to their objects. Contacts that begin or end during
// the step are buffered and delivered after it, so callbacks may change the world freely. A
// party deactivated or destroyed while touching ends its contacts at once: the party that stays
// active gets its exit then, the one leaving gets nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

class b2World;

namespace eng {

class Scene;
class Collider2D;
class Rigidbody2D;
class ContactBuffer;
class ContactDelivery;
class ContactFilter;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Advances the world by `dt` seconds (nothing moves or touches at 0) and delivers the
    /// contacts that began or ended.
    void Step(float dt);

    /// Units per second squared; (0, -9.81) unless set.
    Vec2 gravity() const;
    void set_gravity(Vec2 gravity);

    // The components register while their objects are active; their Box2D parts are made at the
    // next step and removed at once on `remove`.
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);

private:
    void deliver_pending();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactBuffer> buffer_;
    std::unique_ptr<ContactFilter> filter_;
    std::unique_ptr<ContactDelivery> delivery_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    /// Counts the bodies' arrivals, departures and changes of kind: colliders look for their
    /// carrier again after each.
    uint64_t layout_ = 0;
    bool stepping_ = false;
};

}  // namespace eng
