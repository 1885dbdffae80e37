#pragma once
// A node of the scene: a name, a tag, an own active flag, a place in the tree, a local
// position and scale, and its components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

class Scene;

class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    /// Its own flag; the object is active in the hierarchy when it and every parent are.
    bool active_self() const { return active_self_; }
    bool active() const { return active_in_hierarchy_; }
    void SetActive(bool active);

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Moves this object under `parent` (null: the scene root), keeping its local values.
    void set_parent(Object* parent);
    /// The descendant at a relative path "a/b/c", or null.
    Object* Find(std::string_view path) const;
    /// "/a/b/c" from the scene root.
    std::string path() const;

    Vec3 localPosition = {};
    Vec3 localScale = {1, 1, 1};
    /// World position: the parents' positions and scales applied to the local position.
    Vec3 position() const;
    void set_position(Vec3 world);
    /// The product of the scales from the root down to this object.
    Vec3 lossy_scale() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The first component that is a `type`, derived types included, or null.
    Component* GetComponent(const TypeDesc& type) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].type->is_a(type)) return components_[i].get();
        return nullptr;
    }
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponent(T::static_type()));
    }
    template <class T>
    T* GetComponentInChildren() const;
    /// Adds a component; while the scene is running it is awoken (and enabled) at once,
    /// unless `wake` is false (loaders wake whole trees once they are complete).
    Component* AddComponent(std::unique_ptr<Component> component, bool wake = true);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }

    Scene& scene() const { return *scene_; }
    const LifeToken& life_token() const { return life_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    void refresh_active(bool parent_active);
    friend class Component;
    void passes_over_update(const Component& component);

    Scene* scene_;
    std::string name_;
    std::string tag_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;
    bool destroyed_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// What the scene asks of each component every frame, side by side with `components_`
    /// and without touching them: its type, for a lookup by type without a virtual call per
    /// component, and whether it has an Update of its own (cleared by Component::Update).
    struct Slot {
        const TypeDesc* type;
        bool updates = true;
    };
    std::vector<Slot> slots_;
    LifeToken life_ = make_life_token();
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T* Object::GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
        if (T* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
}

}  // namespace eng
