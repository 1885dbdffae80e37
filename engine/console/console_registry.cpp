/*
 * Keeps two lists, filled by registration and searched by Paths: named roots, where a name occurs
 * once, and member lookups per component type, tried in the order they were added.
 */
#include "engine/console/console_registry.hpp"

#include "engine/core/component.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

ConsoleRegistry& ConsoleRegistry::instance() {
    static ConsoleRegistry registry;
    return registry;
}

void ConsoleRegistry::add_root(const std::string& name, const TypeDesc& type,
                               std::function<void*()> get) {
    std::erase_if(roots_, [&](const auto& r) { return r.first == name; });
    roots_.emplace_back(name, ConsoleRoot{&type, std::move(get)});
}

// The pointer leads into roots_, so a later add_root() may leave it dangling; use it at once.
const ConsoleRoot* ConsoleRegistry::root(std::string_view name) const {
    for (const auto& [key, root] : roots_)
        if (key == name) return &root;
    return nullptr;
}

void ConsoleRegistry::add_members(const TypeDesc& type, MemberLookup lookup) {
    members_.emplace_back(&type, std::move(lookup));
}

std::optional<ConsoleMember> ConsoleRegistry::member(Component& component,
                                                     std::string_view name) const {
    // A lookup that finds nothing passes the search on, so a type and its base can both offer
    // members.
    for (const auto& [type, lookup] : members_)
        if (component.type().is_a(*type))
            if (auto found = lookup(component, name)) return found;
    return std::nullopt;
}

}  // namespace eng
