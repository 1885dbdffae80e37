#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include "engine/physics/box2d_math.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_buffer.hpp"
#include "engine/physics/contact_delivery.hpp"
#include "engine/physics/contact_filter.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

namespace {
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;
}  // namespace

PhysicsWorld::PhysicsWorld(Scene&)
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      buffer_(std::make_unique<ContactBuffer>()),
      filter_(std::make_unique<ContactFilter>()),
      delivery_(std::make_unique<ContactDelivery>()) {
    // Only the own bodies of triggers on no moving body sleep (see Collider2D); the bodies
    // of Rigidbody2D never do, since a sleeping body would miss a trigger moved onto it.
    world_->SetAllowSleeping(true);
    world_->SetContactListener(buffer_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The scene disables everything before it drops its world; anything left just lets go.
    for (Collider2D* c : colliders_) {
        c->link_.world = nullptr;
        c->link_.fixture = nullptr;
        c->link_.own_body = nullptr;
        c->link_.placement = {};
    }
    for (Rigidbody2D* b : bodies_) {
        b->link_.world = nullptr;
        b->link_.body = nullptr;
    }
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
    return from_b2(world_->GetGravity());
}

void PhysicsWorld::set_gravity(Vec2 gravity) {
    world_->SetGravity(to_b2(gravity));
}

void PhysicsWorld::add(Rigidbody2D& body) {
    if (body.link_.world) return;
    body.link_.world = this;
    bodies_.push_back(&body);
    ++layout_;
}

void PhysicsWorld::remove(Rigidbody2D& body) {
    if (body.link_.world != this) return;
    body.link_.world = nullptr;
    std::erase(bodies_, &body);
    ++layout_;
    // Its colliders find another body, or their own, at the next step.
    for (Collider2D* c : colliders_)
        if (c->link_.placement.carrier == &body) c->detach(*world_);
    body.destroy_body(*world_);
    deliver_pending();
}

void PhysicsWorld::add(Collider2D& collider) {
    if (collider.link_.world) return;
    collider.link_.world = this;
    colliders_.push_back(&collider);
}

void PhysicsWorld::remove(Collider2D& collider) {
    if (collider.link_.world != this) return;
    collider.link_.world = nullptr;
    std::erase(colliders_, &collider);
    collider.detach(*world_);
    deliver_pending();
}

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    stepping_ = true;
    for (Rigidbody2D* b : bodies_)
        if (b->before_step(*world_)) ++layout_;
    // No object moves while the colliders follow theirs.
    Collider2D::ParentPose last;
    for (Collider2D* c : colliders_) c->sync(*world_, layout_, last);
    for (Rigidbody2D* b : bodies_) b->settle_mass();
    world_->Step(dt, velocity_iterations, position_iterations);
    for (Rigidbody2D* b : bodies_) b->after_step();
    stepping_ = false;
    deliver_pending();
}

void PhysicsWorld::deliver_pending() {
    // During a step the contacts wait for its end; callbacks then run outside Box2D, and
    // whatever they end is delivered in turn.
    while (!stepping_ && !buffer_->empty()) delivery_->deliver(buffer_->take());
}

}  // namespace eng
