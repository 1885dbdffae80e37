/*
 * Owns the object tree and drives its components through Awake, OnEnable, Start, Update and
 * OnDisable. Enabling a component that has not started puts it on a pending list, which run_starts
 * empties before the Updates of a frame. Destroy disables a subtree at once but only marks it;
 * sweep frees it at the end of Frame, so the objects stay valid in between. Instantiate builds and
 * remaps a whole copy before waking it. Physics and tweens are created on first use, and Frame
 * skips them until then.
 */
#include "engine/core/scene.hpp"

#include <atomic>
#include <unordered_map>

#include "engine/anim/tweens.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/reflect/refs.hpp"

namespace eng {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      root_(std::make_unique<Object>(*this, "")),
      routines_(engine.time()) {
    // Set directly, since SetActive(true) would return early on the own flag, which is already
    // true. New objects derive their state from their parent, so without this the whole tree would
    // stay inactive.
    root_->active_in_hierarchy_ = true;
    layout_changed();
}

void Scene::layout_changed() {
    // One count for every scene, so a scene made where an old one stood starts afresh.
    static std::atomic<uint64_t> last = 0;
    layout_stamp_ = ++last;
}

Scene::~Scene() {
    // Leaving a scene disables what is active, so every component sees its end.
    root_->SetActive(false);
    // Routines and physics go before the tree, while the objects they may refer to still exist.
    routines_.clear();
    physics_.reset();
    root_.reset();
}

Object* Scene::Find(std::string_view path) const {
    return root_->Find(path);
}

void Scene::for_each_object(const std::function<void(Object&)>& visit) const {
    std::function<void(Object&)> walk = [&](Object& o) {
        // The size is read anew each turn, so `visit` may append children, and these are visited
        // as well.
        for (size_t i = 0; i < o.children_.size(); ++i) {
            visit(*o.children_[i]);
            walk(*o.children_[i]);
        }
    };
    walk(*root_);
}

Object* Scene::FindByName(std::string_view name) const {
    Object* found = nullptr;
    std::function<bool(Object&)> walk = [&](Object& o) {
        for (const auto& child : o.children_) {
            if (child->name_ == name && !child->destroyed_) {
                found = child.get();
                return true;
            }
            if (walk(*child)) return true;
        }
        return false;
    };
    walk(*root_);
    return found;
}

Component* Scene::FindComponent(const TypeDesc& type) const {
    Component* found = nullptr;
    std::function<bool(Object&)> walk = [&](Object& o) {
        // An object's own components are tried before its children, which gives scene order.
        if ((found = o.GetComponent(type))) return true;
        for (const auto& child : o.children_)
            if (walk(*child)) return true;
        return false;
    };
    walk(*root_);
    return found;
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    if (!parent) parent = root_.get();
    auto object = std::make_unique<Object>(*this, std::move(name));
    object->parent_ = parent;
    Object& ref = *object;
    parent->children_.push_back(std::move(object));
    layout_changed();
    // An object starts out inactive in the hierarchy; this raises it to active when the parent is.
    ref.refresh_active(parent->active_in_hierarchy_);
    return ref;
}

namespace {
Object& copy_tree(Scene& scene, const Object& original, Object* parent,
                  std::unordered_map<const void*, void*>& map) {
    Object& copy = scene.CreateObject(original.name(), parent);
    copy.set_tag(original.tag());
    copy.localPosition = original.localPosition;
    copy.localScale = original.localScale;
    if (!original.active_self()) copy.SetActive(false);
    map[&original] = &copy;
    for (const auto& c : original.components()) {
        if (!c->type().clone) {
            log_error("{} of {} cannot be copied", c->type().name, original.path());
            continue;
        }
        std::unique_ptr<Component> clone = c->type().clone(*c);
        map[c.get()] = clone.get();
        // Not woken here: its references still point into the original until Instantiate has
        // remapped them.
        copy.AddComponent(std::move(clone), false);
    }
    for (const auto& child : original.children()) copy_tree(scene, *child, &copy, map);
    return copy;
}
}  // namespace

Object& Scene::Instantiate(const Object& original, Object* parent) {
    // Build the copy before waking it, so that Awake sees its remapped references.
    std::unordered_map<const void*, void*> map;
    Object& copy = copy_tree(*this, original, parent, map);
    for_each_ref_in_tree(copy, [&](void*& target) {
        // Targets outside the original are not in the map and stay as they are, so the copy shares
        // them.
        if (auto it = map.find(target); it != map.end()) target = it->second;
    });
    if (awake_) awaken(copy);
    return copy;
}

void Scene::Destroy(Object& object) {
    if (object.destroyed_ || &object == root_.get()) return;
    // OnDisable runs now, during the call, and the component's routines stop; only the removal
    // waits for sweep.
    object.SetActive(false);
    std::function<void(Object&)> mark = [&](Object& o) {
        o.destroyed_ = true;
        for (auto& c : o.children_) mark(*c);
    };
    mark(object);
    has_destroyed_ = true;
}

void Scene::discard(Object& object) {
    if (!object.parent_) return;
    std::erase_if(object.parent_->children_, [&](const auto& c) { return c.get() == &object; });
    layout_changed();
}

void Scene::awaken(Object& subtree) {
    // Set before the walk, so that a component added from within an Awake is awoken at once too.
    awake_ = true;
    std::function<void(Object&)> walk = [&](Object& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.awoken_) continue;
            // Set before the call: an Awake that adds a component to its own object re-enters
            // awaken, which would otherwise run this Awake again.
            c.awoken_ = true;
            c.Awake();
            if (o.active()) on_enabled(c);
        }
        for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    walk(subtree);
}

void Scene::on_enabled(Component& component) {
    // Only active components wait for their Start, so an inactive object costs no frame time.
    if (!component.started_) pending_start_.emplace_back(&component);
    component.OnEnable();
}

void Scene::on_disabled(Component& component) {
    component.OnDisable();
    routines_.stop_all(component);
}

PhysicsWorld& Scene::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>(*this);
    return *physics_;
}

Tweens& Scene::tweens() {
    if (!tweens_) tweens_ = std::make_unique<Tweens>(engine_.time());
    return *tweens_;
}

void Scene::run_starts() {
    // Starts may instantiate objects that also need a Start: loop until none is left. One
    // made inactive before its Start is dropped here and listed again when it is enabled.
    while (!pending_start_.empty()) {
        std::vector<Ref<Component>> batch;
        // The swap leaves an empty list for Starts to add to, without disturbing the loop over
        // this batch.
        batch.swap(pending_start_);
        for (auto& ref : batch) {
            Component* c = ref.get();
            // A component enabled, disabled and enabled again before its Start is listed twice;
            // started_ lets only the first entry through.
            if (!c || c->started_ || !c->active()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::run_updates(Object& object) {
    if (!object.active()) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.slots_[i].updates) continue;  // read beside the object, not in the component
        Component& c = *object.components_[i];
        // Activity is checked again because an earlier Update may have switched the object off. A
        // component enabled during this pass has not started, so its first Update comes next
        // frame.
        if (c.started_ && object.active()) c.Update();
    }
    for (size_t i = 0; i < object.children_.size(); ++i) run_updates(*object.children_[i]);
}

void Scene::Frame(const std::function<void()>& draw) {
    run_starts();
    if (physics_) physics_->Step(engine_.time().delta_time());
    // Contact callbacks of the physics step may have enabled new components; their Starts must run
    // before the Updates.
    run_starts();
    run_updates(*root_);
    if (tweens_) tweens_->advance();
    routines_.run_frame_phase();
    if (draw) draw();
    routines_.run_end_of_frame_phase();
    sweep();
}

void Scene::sweep() {
    if (!has_destroyed_) return;
    has_destroyed_ = false;
    layout_changed();
    std::function<void(Object&)> walk = [&](Object& o) {
        // Erasing a marked object frees its whole subtree, so the walk goes on through the
        // survivors only.
        std::erase_if(o.children_, [](const auto& c) { return c->destroyed_; });
        for (auto& c : o.children_) walk(*c);
    };
    walk(*root_);
}

}  // namespace eng
