/*
 * Keeps one node of the scene tree consistent: its activity, its place, its world values and its
 * components. A change of the own flag or of the parent runs down through refresh_active, which
 * stores the combined state and has the scene enable or disable the awoken components. World
 * position and scale are not stored but computed by climbing the parents at each call. Changes to
 * the tree, to activity or to the component list also renew the scene's layout stamp.
 */
#include "engine/core/object.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"

namespace eng {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}
Object::~Object() = default;

void Object::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

void Object::refresh_active(bool parent_active) {
    const bool now = parent_active && active_self_ && !destroyed_;
    // Children depend only on this combined state, so when it stays the same the walk can end
    // here.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    scene_->layout_changed();
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Skipped until its Awake has run; Scene::awaken enables it afterwards if the object is
        // active.
        if (!c.awoken_) continue;
        if (now)
            scene_->on_enabled(c);
        else
            scene_->on_disabled(c);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_active(now);
}

void Object::set_parent(Object* parent) {
    if (!parent) parent = &scene_->root();
    // The root has no parent and cannot be moved.
    if (parent == parent_ || !parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under its own subtree
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out first, so erasing the emptied slot does not delete this object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    scene_->layout_changed();
    refresh_active(parent->active_in_hierarchy_);
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped: "/a//b/" finds the same as "a/b", and an empty path returns
        // this object.
        if (step.empty()) continue;
        const Object* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == step && !child->destroyed_) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

std::string Object::path() const {
    if (!parent_) return "/";
    std::string up = parent_->path();
    // The root's own "/" gets no second slash: "/" becomes "/a", then "/a/b".
    if (up.size() > 1) up += '/';
    return up + name_;
}

namespace {
struct Placed {
    Vec3 position, scale;
};
/// The world position and scale together, in one walk up: asking for each on the way up
/// would climb again from every parent.
Placed placed(const Object& o) {
    if (!o.parent()) return {o.localPosition, o.localScale};
    const Placed up = placed(*o.parent());
    const Vec3 p = o.localPosition, s = o.localScale;
    // A parent at x 10 with scale 2 puts a child at local x 3 at world x 16.
    return {{up.position.x + p.x * up.scale.x, up.position.y + p.y * up.scale.y,
             up.position.z + p.z * up.scale.z},
            {up.scale.x * s.x, up.scale.y * s.y, up.scale.z * s.z}};
}
}  // namespace

Vec3 Object::position() const {
    return placed(*this).position;
}

void Object::set_position(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const auto [origin, scale] = placed(*parent_);
    // The inverse of placed(): world x 16 under that parent gives (16 - 10) / 2 = 3. With a scale
    // of 0 no local value makes a difference, so 0 is stored instead of dividing.
    auto inv = [](float v, float s) { return s == 0 ? 0 : v / s; };
    localPosition = {inv(world.x - origin.x, scale.x), inv(world.y - origin.y, scale.y),
                     inv(world.z - origin.z, scale.z)};
}

Vec3 Object::lossy_scale() const {
    if (!parent_) return localScale;
    const Vec3 up = parent_->lossy_scale();
    return {up.x * localScale.x, up.y * localScale.y, up.z * localScale.z};
}

void Object::passes_over_update(const Component& component) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i].get() == &component) slots_[i].updates = false;
}

Component* Object::AddComponent(std::unique_ptr<Component> component, bool wake) {
    component->object_ = this;
    Component* added = component.get();
    // slots_ and components_ share their indices, so both must grow together.
    slots_.push_back({&component->type()});
    components_.push_back(std::move(component));
    scene_->layout_changed();
    if (wake && scene_->awake()) scene_->awaken(*this);
    return added;
}

}  // namespace eng
