#pragma once
// The base of every behaviour attached to a scene object.
//
// Lifecycle contract (one scene, one main thread):
//  - Awake: once, when the scene (or the template copy) that holds it is created, after every
//    field has its scene value. Other components exist but may not be awake yet: do not rely
//    on another component's Awake having run.
//  - OnEnable / OnDisable: each time the object becomes active / inactive in the hierarchy
//    (OnEnable follows Awake when the object starts active). While inactive a component gets
//    no Start, Update or contacts, and every routine it started is stopped.
//  - Start: once, at the beginning of the first frame in which the object is active, before
//    that component's first Update. Every component of the scene has been awoken by then.
//  - Update: every frame while active, after the physics step and its contacts. The base's
//    Update is reached only by a component that has none of its own, and then the scene
//    passes it over from that frame on: an Update never calls the base's.
//  - OnTriggerEnter2D / OnTriggerExit2D / OnCollisionEnter2D: after the physics step,
//    buffered, so the world may be changed freely inside them.
//  - OnApplicationPause(true/false): the application goes to the background / comes back;
//    OnApplicationQuit: the application is quitting. Sent to the components of active objects.
//  - Destroying an object only marks it; it is swept at the end of the frame.

#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/routine/routine.hpp"

namespace eng {

class Object;
class Scene;
class Engine;
class Collider2D;
struct TypeDesc;

class Component {
public:
    Component() = default;
    Component(const Component&) : life_(make_life_token()) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    static const TypeDesc& static_type();
    virtual const TypeDesc& type() const { return static_type(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collider2D&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    bool active() const;  ///< active in the hierarchy

    /// Runs `routine` at once up to its first wait and keeps it under `name`.
    void StartCoroutine(std::string name, Routine routine);
    /// Stops every routine of this component started under `name`.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsRunning(std::string_view name) const;

    /// The first component of type T on this component's object, or null.
    template <class T>
    T* GetComponent() const;

    const LifeToken& life_token() const { return life_; }

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    LifeToken life_ = make_life_token();
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace eng
