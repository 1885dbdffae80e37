/*
 * Connects a component to its surroundings: scene and engine are reached through the owning
 * object, and routines are kept by the scene, which is told the component and the name. Those
 * paths need a component already attached to an object.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

const TypeDesc& Component::static_type() {
    // The local static runs the lambda on the first call only, so the type is registered once.
    static const TypeDesc desc = [] {
        TypeDesc d;
        d.name = "Component";
        d.kind = Kind::Struct;
        TypeRegistry::instance().add(d);
        return d;
    }();
    return desc;
}

void Component::Update() {
    object_->passes_over_update(*this);
}

Scene& Component::scene() const {
    return object_->scene();
}
Engine& Component::engine() const {
    return object_->scene().engine();
}
bool Component::active() const {
    // The owner is null until the component is attached, which counts as inactive.
    return object_ && object_->active();
}

void Component::StartCoroutine(std::string name, Routine routine) {
    if (!active()) {
        log_warn("routine {} not started: {} is inactive", name, object_->path());
        return;
    }
    scene().routines().start(*this, std::move(name), std::move(routine));
}

void Component::StopCoroutine(std::string_view name) {
    scene().routines().stop(*this, name);
}
void Component::StopAllCoroutines() {
    scene().routines().stop_all(*this);
}
bool Component::IsRunning(std::string_view name) const {
    return scene().routines().running(*this, name);
}

}  // namespace eng
