#include "engine/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box2d_math.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

ENG_DESCRIBE(Collider2D, Component) {
    t.field("isTrigger", &Collider2D::isTrigger);
    t.field("offset", &Collider2D::offset);
    t.field("friction", &Collider2D::friction);
    t.field("bounciness", &Collider2D::bounciness);
}

namespace {
// Box2D refuses shapes without area; a collider scaled to nothing keeps a speck.
constexpr float min_extent = 0.001f;

}  // namespace

Collider2D::Pose Collider2D::under(const Pose& up, const Object& object) {
    const auto self = reinterpret_cast<uintptr_t>(&object);
    return {{up.at.x + object.localPosition.x * up.scale.x,
             up.at.y + object.localPosition.y * up.scale.y},
            {up.scale.x * object.localScale.x, up.scale.y * object.localScale.y},
            up.chain * 0x9E3779B97F4A7C15ull ^ self};
}

/// The same sums as Object::position and Object::lossy_scale, in one walk up.
Collider2D::Pose Collider2D::pose_of(const Object& object) {
    const Object* parent = object.parent();
    if (!parent)
        return {{object.localPosition.x, object.localPosition.y},
                {object.localScale.x, object.localScale.y},
                reinterpret_cast<uintptr_t>(&object)};
    return under(pose_of(*parent), object);
}

Collider2D::Pose Collider2D::pose_of(const Object& object, ParentPose& last) {
    const Object* parent = object.parent();
    if (!parent) return pose_of(object);
    if (parent != last.parent) last = {parent, pose_of(*parent)};
    return under(last.pose, object);
}

Collider2D::~Collider2D() {
    if (link_.world) link_.world->remove(*this);
}

const std::string& Collider2D::tag() const {
    return object().tag();
}

void Collider2D::OnEnable() {
    scene().physics().add(*this);
}

void Collider2D::OnDisable() {
    if (link_.world) link_.world->remove(*this);
}

Collider2D::Placement Collider2D::wanted_placement() const {
    Placement p;
    for (const Object* o = &object(); o && !p.carrier; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->link_.body) p.carrier = body;
    const auto type = p.carrier ? p.carrier->link_.applied.type : RigidbodyType2D::Static;
    p.stationary = type == RigidbodyType2D::Static;
    if (type == RigidbodyType2D::Dynamic)
        p.host = Host::Carrier;
    else if (isTrigger)
        p.host = Host::Twin;
    else
        p.host = p.carrier ? Host::Carrier : Host::OwnStatic;
    return p;
}

ColliderShape Collider2D::placed_shape(const Pose& pose, const ColliderShape& local) const {
    ColliderShape shape = local;
    // In the carrier's frame as it stands unrotated, so that the shape turns with the body.
    if (const Rigidbody2D* carrier = link_.placement.carrier)
        shape.center = shape.center + pose.at - xy(carrier->object().position());
    shape.half_size = {std::max(shape.half_size.x, min_extent),
                       std::max(shape.half_size.y, min_extent)};
    shape.radius = std::max(shape.radius, min_extent);
    return shape;
}

void Collider2D::sync(b2World& world, uint64_t layout, ParentPose& last) {
    const Material material{isTrigger, friction, bounciness};
    const Pose pose = pose_of(object(), last);
    const ColliderShape local = local_shape(pose.scale);
    // Nothing to do for a collider on no body whose object, shape and settings held: its own
    // body stands where it was left.
    if (link_.fixture && !link_.placement.carrier && layout == link_.layout &&
        material == link_.material && pose == link_.pose && local == link_.local)
        return;
    link_.layout = layout;
    link_.pose = pose;
    link_.local = local;

    const Placement wanted = wanted_placement();
    if (wanted != link_.placement || material != link_.material) detach(world);
    link_.placement = wanted;
    link_.material = material;

    b2Body* body = wanted.host == Host::Carrier ? wanted.carrier->link_.body : link_.own_body;
    if (!body) {
        b2BodyDef def;
        if (wanted.host == Host::Twin) {
            def.type = b2_dynamicBody;
            def.gravityScale = 0;
            def.fixedRotation = true;
            // Only a twin on no moving body sleeps: whatever it can meet moves, and a moving
            // party is always awake, so no contact waits for it to wake.
            def.allowSleep = wanted.stationary;
        }
        link_.own_body = body = world.CreateBody(&def);
    }
    if (body == link_.own_body) follow(*body, pose.at);

    if (!link_.fixture) {
        link_.shape = placed_shape(pose, local);
        make_fixture(*body);
    } else if (ColliderShape shape = placed_shape(pose, local); shape != link_.shape) {
        link_.shape = shape;
        reshape();
    }
}

void Collider2D::follow(b2Body& own, Vec2 object_at) const {
    const Rigidbody2D* carrier = link_.placement.carrier;
    const b2Body* leader = carrier ? carrier->link_.body : nullptr;
    const b2Vec2 at = leader ? leader->GetPosition() : to_b2(object_at);
    // Not woken: a sleeping twin's contacts are updated by the moving parties it meets (see
    // its creation), and an animated trigger kept awake would cost an island every step.
    if (at != own.GetPosition()) own.SetTransform(at, leader ? leader->GetAngle() : 0);
    if (own.GetType() != b2_dynamicBody) return;
    // A twin moves with a kinematic carrier through the step and is off with a switched-off
    // one.
    own.SetLinearVelocity(leader ? leader->GetLinearVelocity() : b2Vec2_zero);
    if (const bool on = !leader || leader->IsEnabled(); on != own.IsEnabled()) own.SetEnabled(on);
}

void Collider2D::make_fixture(b2Body& body) {
    const ColliderShape& s = link_.shape;
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (s.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(s.half_size.x, s.half_size.y, to_b2(s.center), 0);
        def.shape = &box;
    } else {
        circle.m_p = to_b2(s.center);
        circle.m_radius = s.radius;
        def.shape = &circle;
    }
    def.density = 1;
    def.friction = link_.material.friction;
    def.restitution = link_.material.bounciness;
    def.isSensor = link_.material.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    link_.fixture = body.CreateFixture(&def);
    if (Rigidbody2D* carrier = link_.placement.carrier) carrier->link_.mass_dirty = true;
}

void Collider2D::reshape() {
    // Box2D allows changing a fixture's shape in place as long as its vertex count stays.
    const ColliderShape& s = link_.shape;
    b2Shape* shape = link_.fixture->GetShape();
    if (s.kind == ColliderShape::Kind::Box) {
        static_cast<b2PolygonShape*>(shape)->SetAsBox(s.half_size.x, s.half_size.y, to_b2(s.center),
                                                      0);
    } else {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_p = to_b2(s.center);
        circle->m_radius = s.radius;
    }
    b2Body* body = link_.fixture->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad phase
    if (Rigidbody2D* carrier = link_.placement.carrier) carrier->link_.mass_dirty = true;
}

void Collider2D::detach(b2World& world) {
    if (link_.fixture) {
        link_.fixture->GetBody()->DestroyFixture(link_.fixture);
        if (Rigidbody2D* carrier = link_.placement.carrier) carrier->link_.mass_dirty = true;
    }
    if (link_.own_body) world.DestroyBody(link_.own_body);
    link_.fixture = nullptr;
    link_.own_body = nullptr;
    link_.placement = {};
}

}  // namespace eng
