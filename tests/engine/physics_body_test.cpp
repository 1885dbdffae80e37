// Bodies: how velocity, gravity, forces and constraints move an object over one second.
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// Box2D integrates velocity then position, so after n steps of dt a fall from rest covers
// g·dt²·n(n+1)/2: 4.987 units in one second of 9.81.
constexpr float one_second_fall = 9.81f / 3600 * 60 * 61 / 2;

// The defaults describe a dynamic body of mass 1 at rest without gravity, so each case names just
// what it changes. PrintTo lets gtest show the name of a failing case.
struct Motion {
    const char* name;
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vec2 velocity = {};
    float gravity_scale = 0;
    float mass = 1;
    Vec2 impulse = {};
    bool freeze_x = false, freeze_y = false;
    float time_scale = 1;
    Vec2 moved = {};  // after one second
    friend void PrintTo(const Motion& m, std::ostream* os) { *os << m.name; }
};

class PhysicsMotion : public ::testing::TestWithParam<Motion> {};

TEST_P(PhysicsMotion, MovesTheObjectOverOneSecond) {
    const Motion& m = GetParam();
    TestEngine t;
    Object& o = t.scene().CreateObject("body");
    // Starting away from the origin, with a depth of 5, would reveal a step that resets the
    // position or overwrites z.
    o.localPosition = {1, 2, 5};
    auto* body = o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>();
    body->bodyType = m.type;
    body->velocity = m.velocity;
    body->gravityScale = m.gravity_scale;
    body->mass = m.mass;
    body->freezePositionX = m.freeze_x;
    body->freezePositionY = m.freeze_y;
    // An impulse changes the velocity by impulse / mass, so the mass is set first: {3, 0} on mass
    // 2 gives 1.5 units a second, hence 1.5 units moved.
    body->AddForce(m.impulse, ForceMode2D::Impulse);
    t.engine.time().time_scale = m.time_scale;
    // 60 steps of 1/60 s make the second that "moved" is stated for. With a time_scale of 0 the
    // frames still run, but the body must not move.
    t.frames(60);
    EXPECT_NEAR(o.localPosition.x - 1, m.moved.x, 1e-3);
    EXPECT_NEAR(o.localPosition.y - 2, m.moved.y, 1e-3);
    EXPECT_EQ(o.localPosition.z, 5);  // depth is the object's own
}

// The lambda at the end makes each name part of a test name, so the names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PhysicsCases, PhysicsMotion,
    ::testing::Values(
        Motion{.name = "velocity", .velocity = {2, -1}, .moved = {2, -1}},
        Motion{.name = "gravity", .gravity_scale = 1, .moved = {0, -one_second_fall}},
        Motion{.name = "double_gravity", .gravity_scale = 2, .moved = {0, -2 * one_second_fall}},
        Motion{.name = "impulse_over_mass", .mass = 2, .impulse = {3, 0}, .moved = {1.5f, 0}},
        Motion{.name = "frozen_y_does_not_fall",
               .velocity = {1, 0},
               .gravity_scale = 1,
               .freeze_y = true,
               .moved = {1, 0}},
        Motion{.name = "frozen_x_only_falls",
               .velocity = {3, 0},
               .gravity_scale = 1,
               .freeze_x = true,
               .moved = {0, -one_second_fall}},
        Motion{.name = "kinematic_ignores_gravity_and_impulses",
               .type = RigidbodyType2D::Kinematic,
               .velocity = {1, 0},
               .gravity_scale = 1,
               .impulse = {5, 5},
               .moved = {1, 0}},
        Motion{.name = "static_stays",
               .type = RigidbodyType2D::Static,
               .velocity = {1, 0},
               .gravity_scale = 1,
               .moved = {0, 0}},
        Motion{.name = "paused_game_stands_still",
               .velocity = {1, 0},
               .gravity_scale = 1,
               .time_scale = 0,
               .moved = {0, 0}}),
    [](const auto& c) { return std::string(c.param.name); });

// Members are initialised in the order they are declared: o needs the scene of t, and body needs
// o, so this order must stay. The body has no collider and keeps its default settings, under which
// it falls.
struct PhysicsBody : ::testing::Test {
    TestEngine t;
    Object& o = t.scene().CreateObject("body");
    Rigidbody2D& body = *o.AddComponent<Rigidbody2D>();
};

TEST_F(PhysicsBody, VelocityReadsBackAndOnlyTheSetAxisIsReplaced) {
    t.frames(30);
    const float falling = body.velocity.y;
    // 30 frames are half a second, so the speed is 9.81 * 0.5 = 4.905 downwards.
    EXPECT_NEAR(falling, -9.81f * 0.5f, 1e-3);
    body.velocity.x = -2;  // a walk: the fall goes on
    t.frames(1);
    EXPECT_NEAR(body.velocity.x, -2, 1e-5);
    // One more step adds 9.81 / 60 = 0.1635 to the fall; writing x must not have put y back to an
    // older value.
    EXPECT_NEAR(body.velocity.y, falling - 9.81f / 60, 1e-3);
}

TEST_F(PhysicsBody, FreezingEveryAxisHoldsItWhereItIs) {
    body.velocity = {3, 3};
    t.frames(10);
    // Taken by value after the body has gained speed, so the freeze has a motion to stop and a
    // fixed point to compare with.
    const Vec3 held = o.localPosition;
    body.freezePositionX = body.freezePositionY = true;
    t.frames(10);
    EXPECT_EQ(o.localPosition, held);
    EXPECT_EQ(body.velocity, (Vec2{0, 0}));
}

TEST_F(PhysicsBody, WorldGravityIsSettable) {
    // Under the usual gravity ten frames would drop the body by about 0.15.
    t.scene().physics().set_gravity({0, 0});
    t.frames(10);
    EXPECT_EQ(o.localPosition, (Vec3{0, 0, 0}));
}

TEST_F(PhysicsBody, SwitchedOffBodyStandsStill) {
    body.simulated = false;
    t.frames(10);
    EXPECT_EQ(o.localPosition, (Vec3{0, 0, 0}));
    body.simulated = true;
    // A single step from rest falls about 0.0027 units, so the check asks only for the direction.
    t.frames(1);
    EXPECT_LT(o.localPosition.y, 0);
}

}  // namespace
}  // namespace eng::test
