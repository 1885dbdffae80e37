/*
 * Finds an operation by name in each component's description and invokes it with the JSON
 * argument, which the operation converts through the resolver.
 */
#include "engine/reflect/send_message.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace eng {

Object* SceneResolver::find_object(std::string_view path) const {
    for (const Object* o : known_)
        if (o && o->path() == path) return const_cast<Object*>(o);
    return scene_.Find(path);
}

bool SceneResolver::has_asset(std::string_view kind, std::string_view name) const {
    return scene_.engine().assets().has(kind, name);
}

bool send_message(Object& target, std::string_view op, const json& argument,
                  const Resolver& resolver) {
    bool found = false;
    // By reference: a receiver may add components; the object itself outlives the call.
    const Ref<Object> alive(&target);
    // Index and size are read anew each round, since a receiver may change the list while it is
    // walked.
    for (size_t i = 0; alive && i < target.components().size(); ++i) {
        Component* c = target.components()[i].get();
        const OpDesc* desc = c->type().find_op(op);
        if (!desc) continue;
        found = true;
        // `found` is already set, so a component whose operation does not suit the argument still
        // counts.
        if (desc->params.size() > 1 || (desc->params.size() == 1 && argument.is_null())) continue;
        const json args = desc->params.empty() ? json::array() : json::array({argument});
        try {
            desc->invoke(static_cast<void*>(c), args, resolver);
        } catch (const ValueError& e) {
            log_error("{}: {}: {}", target.path(), op, e.what());
        }
    }
    return found;
}

bool send_message_upwards(Object& target, std::string_view op, const json& argument,
                          const Resolver& resolver) {
    bool found = false;
    // Stops at the object without a parent, which gets no message itself, even as `target`. The
    // call stands left of || so that it runs even after an earlier hit.
    for (Object* o = &target; o && o->parent(); o = o->parent())
        found = send_message(*o, op, argument, resolver) || found;
    return found;
}

}  // namespace eng
