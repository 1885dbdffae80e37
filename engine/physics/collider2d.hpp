#pragma once
// The common base of the 2D colliders, and the type the contact callbacks pass: the other
// party's collider, with its object, tag and body.
//
// A collider sits on the nearest Rigidbody2D of its object or of a parent, or else stands
// still where its object is. A trigger meets every other collider unless both stand still
// (no body of theirs moves); two solid colliders collide when one is on a dynamic body.
// Its size and offset are in the object's local units and scale with the object. Changing
// `isTrigger` or the material rebuilds the fixture at the next step, so its contacts begin
// anew of the new kind; changing a size, offset or scale reshapes it and keeps its contacts.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"

class b2Body;
class b2Fixture;
class b2World;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

/// A collider's shape in its body's frame, in world units.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 half_size;    ///< Box
    float radius = 0;  ///< Circle
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider2D : public Component {
    ENG_COMPONENT(Collider2D)
public:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    ~Collider2D() override;

    /// Reports overlaps (OnTriggerEnter2D / OnTriggerExit2D) instead of colliding.
    bool isTrigger = false;
    /// The shape's centre relative to the object, in its local units.
    Vec2 offset;
    /// 0 slides freely; two touching colliders grip by the square root of their product.
    float friction = 0.4f;
    /// 0 stops dead, 1 bounces back fully.
    float bounciness = 0;

    const std::string& tag() const;
    /// The body that carries this collider; null when none does.
    Rigidbody2D* attachedRigidbody() const { return link_.placement.carrier; }
    /// In the world: active, and placed by a step since.
    bool in_world() const { return link_.fixture != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape around the object's origin, for the object's lossy scale.
    virtual ColliderShape local_shape(Vec2 scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactFilter;

    struct Material {
        bool trigger = false;
        float friction = 0, bounciness = 0;
        friend bool operator==(const Material&, const Material&) = default;
    };

    /// Which body holds the fixture. Box2D lets contacts happen only where a dynamic body takes
    /// part, but a trigger should notice anything that moves into it or that it moves into; so
    /// a trigger that no dynamic body carries rides on a dynamic twin of its own, which follows
    /// its carrier (or its object) and, holding only a sensor, is never pushed. A twin on no
    /// moving body sleeps, and stays asleep when its object moves it.
    enum class Host { Carrier, OwnStatic, Twin };
    struct Placement {
        Rigidbody2D* carrier = nullptr;
        Host host = Host::OwnStatic;
        /// On no moving body: it meets nothing else that is stationary.
        bool stationary = true;
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    /// Where the object stands in the world, from one walk up its parents; `chain` tells the
    /// ancestors apart, so that a move to another parent is noticed too.
    struct Pose {
        Vec2 at;
        Vec2 scale;
        uintptr_t chain = 0;
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    static Pose pose_of(const Object& object);
    /// The pose of the last parent walked up from, kept through one pass over the colliders:
    /// siblings (a field object's hit-boxes and zones) then share one walk.
    struct ParentPose {
        const Object* parent = nullptr;
        Pose pose;
    };
    static Pose pose_of(const Object& object, ParentPose& last);
    /// The pose of `object` under a parent standing at `up`.
    static Pose under(const Pose& up, const Object& object);

    /// The collider's place in the Box2D world. A copy (a template instance) starts outside it.
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) = delete;
        PhysicsWorld* world = nullptr;  ///< set while registered
        Placement placement;
        b2Body* own_body = nullptr;  ///< for the OwnStatic and Twin hosts
        b2Fixture* fixture = nullptr;
        ColliderShape shape;
        Material material;
        // What the last full sync saw, so that a collider whose object stands still (the
        // usual trigger) is passed over at the next step.
        uint64_t layout = 0;
        Pose pose;
        ColliderShape local;
    };

    /// Places the fixture on the right body with the object's current shape. `layout` counts
    /// the changes of the world's bodies that can move a collider to another one.
    void sync(b2World& world, uint64_t layout, ParentPose& last);
    /// Leaves the Box2D world (ending its contacts); stays registered.
    void detach(b2World& world);
    Placement wanted_placement() const;
    void follow(b2Body& own, Vec2 object_at) const;
    ColliderShape placed_shape(const Pose& pose, const ColliderShape& local) const;
    void make_fixture(b2Body& body);
    void reshape();

    Link link_;
};

}  // namespace eng
