#include "engine/physics/physics_world.hpp"

namespace eng {

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) {}

}  // namespace eng
