#pragma once
// Calling an operation by name on whatever components of an object describe it, the way
// button bindings call theirs: the argument is converted as the operation takes it. Used
// for messages whose receiver is not known to the sender (notifications, page changes).

#include <string_view>
#include <vector>

#include "engine/reflect/type.hpp"

namespace eng {

class Object;
class Scene;

/// Object paths in arguments, from the scene root; the objects in `known` win over others
/// of the same path, so a message about one of several same-named copies reaches that copy.
class SceneResolver final : public Resolver {
public:
    SceneResolver(const Scene& scene, std::vector<const Object*> known = {})
        : scene_(scene), known_(std::move(known)) {}
    Object* find_object(std::string_view path) const override;
    bool has_asset(std::string_view kind, std::string_view name) const override;

private:
    const Scene& scene_;
    std::vector<const Object*> known_;
};

/// Calls `op` on every component of `target` that describes it: without arguments when it
/// takes none, with `argument` when it takes one (a null `argument` reaches only those that
/// take none). A conversion that fails is logged and skips that component. True when at
/// least one component had the operation.
bool send_message(Object& target, std::string_view op, const json& argument,
                  const Resolver& resolver);
/// The same on `target` and then on each of its parents.
bool send_message_upwards(Object& target, std::string_view op, const json& argument,
                          const Resolver& resolver);

}  // namespace eng
