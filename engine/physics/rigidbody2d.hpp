#pragma once
// A body that moves its object: dynamic (gravity, forces, collisions), kinematic (moves at its
// velocity only) or static (stays where its object is put). Colliders on its object and on its
// children that have no body of their own ride on it.
//
// The fields are read at each step, so code and the console may set them at any time; `velocity`
// is read back from the simulation after each step. Objects carry no rotation, so a body free
// to rotate turns its colliders while its pictures stay upright: freeze it unless that is meant.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"

class b2Body;
class b2World;

namespace eng {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
inline std::vector<std::pair<std::string, int>> enum_names(RigidbodyType2D) {
    return {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
}

enum class ForceMode2D { Force, Impulse };
inline std::vector<std::pair<std::string, int>> enum_names(ForceMode2D) {
    return {{"Force", 0}, {"Impulse", 1}};
}

class Rigidbody2D : public Component {
    ENG_COMPONENT(Rigidbody2D)
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Units per second. Set by code, it replaces the simulated velocity at the next step.
    Vec2 velocity;
    /// Times the world's gravity.
    float gravityScale = 1;
    /// The body's own, whatever the size of its colliders.
    float mass = 1;
    /// Linear damping, per second: how fast the body comes to rest on its own.
    float drag = 0;
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;
    /// False takes the body and its colliders out of the world: no movement, no contacts.
    bool simulated = true;

    /// Force: pushes during the next step (units · mass / s²). Impulse: changes the velocity at
    /// once by impulse / mass. Only dynamic bodies respond.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        float gravity_scale = 1, mass = 1, drag = 0;
        bool fixed_rotation = false, simulated = true;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    Settings settings() const;

    /// The body's place in the Box2D world. A copy (a template instance) starts outside it.
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) = delete;
        PhysicsWorld* world = nullptr;  ///< set while registered
        b2Body* body = nullptr;
        Settings applied;
        Vec2 synced;         ///< the object's position as the body last saw it
        Vec2 velocity_read;  ///< `velocity` as the last step left it
        Vec2 force;          ///< to apply during the next step
        Vec2 before_step;    ///< position before the step, kept on frozen axes
        bool mass_dirty = false;
    };

    /// Creates the body or applies changed settings; teleports it to a moved object. True when
    /// the body was made or changed its kind.
    bool before_step(b2World& world);
    /// Sets the mass once the colliders are in place.
    void settle_mass();
    /// Holds frozen axes and writes the position back to the object.
    void after_step();
    void destroy_body(b2World& world);

    Link link_;
};

}  // namespace eng
