/*
 * Carries one object's physics settings into its Box2D body before a step and the results back out
 * after it. Enabling registers the component with the scene's physics world, but the body is made
 * later, by before_step; settle_mass follows once the colliders are attached, and after_step ends
 * the round. Position and velocity are compared with the values last exchanged, so the simulation
 * keeps its own unless code changed them in between.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box2d_math.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

ENG_DESCRIBE(Rigidbody2D, Component) {
    t.field("bodyType", &Rigidbody2D::bodyType);
    t.field("velocity", &Rigidbody2D::velocity);
    t.field("gravityScale", &Rigidbody2D::gravityScale);
    t.field("mass", &Rigidbody2D::mass);
    t.field("drag", &Rigidbody2D::drag);
    t.field("freezePositionX", &Rigidbody2D::freezePositionX);
    t.field("freezePositionY", &Rigidbody2D::freezePositionY);
    t.field("freezeRotation", &Rigidbody2D::freezeRotation);
    t.field("simulated", &Rigidbody2D::simulated);
    t.op("AddForce", &Rigidbody2D::AddForce);
}

namespace {
b2BodyType b2_type(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}
}  // namespace

// Unregisters a component destroyed while still registered, so the world is not left with a
// pointer to it.
Rigidbody2D::~Rigidbody2D() {
    if (link_.world) link_.world->remove(*this);
}

void Rigidbody2D::OnEnable() {
    scene().physics().add(*this);
}

void Rigidbody2D::OnDisable() {
    if (link_.world) link_.world->remove(*this);
}

// Forces add up in the link until before_step applies and clears them, while an impulse changes
// the field here: (6, 0) on mass 2 adds 3 to velocity.x. An impulse on a mass of zero or less is
// dropped.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force)
        link_.force = link_.force + force;
    else if (mass > 0)
        velocity = velocity + force * (1 / mass);
}

Rigidbody2D::Settings Rigidbody2D::settings() const {
    return {bodyType, gravityScale, mass, drag, freezeRotation, simulated};
}

bool Rigidbody2D::before_step(b2World& world) {
    const Settings now = settings();
    const Vec2 at = xy(object().position());
    bool remade = false;
    if (!link_.body) {
        remade = true;
        b2BodyDef def;
        def.type = b2_type(now.type);
        def.position = to_b2(at);
        def.fixedRotation = now.fixed_rotation;
        def.gravityScale = now.gravity_scale;
        def.linearDamping = now.drag;
        def.enabled = now.simulated;
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        link_.body = world.CreateBody(&def);
        link_.applied = now;
        link_.synced = at;
        // A new body is at rest, so zero is what it last reported; a velocity set beforehand
        // differs from it and is pushed below.
        link_.velocity_read = {};
        link_.mass_dirty = true;
    }
    b2Body& body = *link_.body;
    Settings& applied = link_.applied;
    if (now.type != applied.type) {
        body.SetType(b2_type(now.type));
        // Box2D recomputes the mass from the colliders when the type or the fixed rotation
        // changes, which would lose the configured mass.
        link_.mass_dirty = true;
        remade = true;
    }
    if (now.fixed_rotation != applied.fixed_rotation) {
        body.SetFixedRotation(now.fixed_rotation);
        link_.mass_dirty = true;
    }
    if (now.mass != applied.mass) link_.mass_dirty = true;
    if (now.simulated != applied.simulated) body.SetEnabled(now.simulated);
    body.SetGravityScale(now.gravity_scale);
    body.SetLinearDamping(now.drag);
    applied = now;

    if (at != link_.synced) {
        body.SetTransform(to_b2(at), body.GetAngle());
        link_.synced = at;
    }
    if (velocity != link_.velocity_read) body.SetLinearVelocity(to_b2(velocity));
    b2Vec2 v = body.GetLinearVelocity();
    if (freezePositionX) v.x = 0;
    if (freezePositionY) v.y = 0;
    body.SetLinearVelocity(v);
    // Taken after the teleport, so a frozen axis is held at the place code moved the object to.
    link_.before_step = from_b2(body.GetPosition());
    if (link_.force != Vec2{}) {
        body.ApplyForceToCenter(to_b2(link_.force), true);
        link_.force = {};
    }
    return remade;
}

void Rigidbody2D::settle_mass() {
    if (!link_.mass_dirty) return;
    link_.mass_dirty = false;
    b2Body& body = *link_.body;
    if (body.GetType() != b2_dynamicBody) return;
    // Box2D weighs the colliders by their area; a body's mass is a setting of its own.
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    const float target = mass > 0 ? mass : 1;
    // Inertia grows in proportion to mass: colliders weighing 4 with inertia 8 and a target of 2
    // give 8 * 2 / 4 = 4. Without weight there is nothing to scale, and zero inertia means the
    // body does not turn.
    data.I = data.mass > 0 ? data.I * target / data.mass : 0;
    data.mass = target;
    body.SetMassData(&data);
}

void Rigidbody2D::after_step() {
    b2Body& body = *link_.body;
    if (!body.IsEnabled()) return;
    b2Vec2 p = body.GetPosition();
    b2Vec2 v = body.GetLinearVelocity();
    // Contacts and forces may still push along a frozen axis during the step, so its position and
    // velocity are put back here.
    if (freezePositionX || freezePositionY) {
        if (freezePositionX) {
            p.x = link_.before_step.x;
            v.x = 0;
        }
        if (freezePositionY) {
            p.y = link_.before_step.y;
            v.y = 0;
        }
        body.SetTransform(p, body.GetAngle());
        body.SetLinearVelocity(v);
    }
    // Both are set together, so the next before_step sees a difference only if code writes to
    // velocity.
    velocity = link_.velocity_read = from_b2(v);
    if (body.GetType() == b2_staticBody) return;
    Vec3 position = object().position();
    position.x = p.x;
    position.y = p.y;
    object().set_position(position);
    // Read back from the object, because before_step compares exactly: a value changed by rounding
    // on the way would count as a teleport.
    link_.synced = xy(object().position());
}

void Rigidbody2D::destroy_body(b2World& world) {
    if (link_.body) world.DestroyBody(link_.body);
    // A null body makes the next before_step create a new one.
    link_.body = nullptr;
}

}  // namespace eng
