#pragma once
// The scene's 2D physics: a Box2D world stepped once a frame; contacts are buffered during
// the step and delivered after it, so callbacks may change the world freely.

namespace eng {

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Advances the world by `dt` seconds and delivers the contacts that began or ended.
    void Step(float dt);

private:
    Scene& scene_;
};

}  // namespace eng
