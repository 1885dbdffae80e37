#pragma once
// A loaded scene: the object tree, its routines and its physics, run one frame at a time.
//
// Frame order: time advances; input; pending Starts; the physics step, then its buffered
// contact callbacks; Updates; tweens; routines waiting for the next frame or for elapsed time;
// drawing (by the engine's backend); routines waiting for the end of the frame; the sweep of
// destroyed objects.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/routine/scheduler.hpp"

namespace eng {

class Engine;
class PhysicsWorld;
class Tweens;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    /// The unnamed root; its children are the scene's top-level objects.
    Object& root() const { return *root_; }

    /// "/a/b" or "a/b" from the root; null when there is none.
    Object* Find(std::string_view path) const;
    /// The first object named `name` in scene order, active or not, wherever it stands; null
    /// when there is none. For the few objects agreed on by name alone.
    Object* FindByName(std::string_view name) const;
    /// The component T of the first object named `name`, or null.
    template <class T>
    T* FindByName(std::string_view name) const {
        Object* object = FindByName(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Every object in scene order (depth first), active or not, the root excluded.
    void for_each_object(const std::function<void(Object&)>& visit) const;
    /// The first component of `type` in scene order, or null.
    Component* FindComponent(const TypeDesc& type) const;
    template <class T>
    T* FindComponent() const {
        return static_cast<T*>(FindComponent(T::static_type()));
    }

    /// A new, empty, active object under `parent` (the root when null).
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// A deep copy of `original` (any object, also a template) under `parent`. References
    /// that pointed inside the original point inside the copy. The copy is awoken at once.
    Object& Instantiate(const Object& original, Object* parent);
    /// Marks the object and its subtree for removal at the end of the frame.
    void Destroy(Object& object);

    /// Removes a subtree that was never awoken, at once (a failed load).
    void discard(Object& object);

    /// Runs Awake (and OnEnable where active) on every component of the subtree that has
    /// not been awoken; the loader calls it once the whole scene is built.
    void awaken(Object& subtree);
    bool awake() const { return awake_; }

    /// One frame, drawing through `draw` between the routine phases.
    void Frame(const std::function<void()>& draw);

    RoutineScheduler& routines() { return routines_; }
    /// The physics world, created on first use by a collider or body.
    PhysicsWorld& physics();
    bool has_physics() const { return physics_ != nullptr; }
    /// The scene's tweens, created on first use.
    Tweens& tweens();

    /// Changes whenever an object is added, moved or removed, becomes active or inactive,
    /// or gets a component; never the same in two scenes. What a walk over the tree found
    /// holds while it stays.
    uint64_t layout_stamp() const { return layout_stamp_; }

    // Called by Object.
    void on_enabled(Component& component);
    void on_disabled(Component& component);
    void layout_changed();

private:
    void run_starts();
    void run_updates(Object& object);
    void sweep();

    Engine& engine_;
    std::string name_;
    std::unique_ptr<Object> root_;
    RoutineScheduler routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Tweens> tweens_;
    std::vector<Ref<Component>> pending_start_;
    bool awake_ = false;
    bool has_destroyed_ = false;
    uint64_t layout_stamp_ = 0;
};

}  // namespace eng
