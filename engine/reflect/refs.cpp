/*
 * Walks a value along its TypeDesc, down through arrays and structs, and shows the visitor each
 * non-null reference it reaches. The tree version starts such a walk at every component of an
 * object, then descends into the children; the targets themselves are not entered.
 */
#include "engine/reflect/refs.hpp"

#include "engine/core/object.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

void for_each_ref(const TypeDesc& type, void* value, const std::function<void(void*&)>& visit) {
    switch (type.kind) {
        case Kind::ObjectRef:
        case Kind::ComponentRef: {
            void* target = type.ref_get(value);
            if (!target) return;
            void* changed = target;
            visit(changed);
            // The replacement must have the same pointer type as the target, because ref_set casts
            // it back unchecked.
            if (changed != target) type.ref_set(value, changed);
            return;
        }
        case Kind::Array:
            for (size_t i = 0, n = type.size(value); i < n; ++i)
                for_each_ref(*type.element, type.at(value, i), visit);
            return;
        case Kind::Struct:
            for (const TypeDesc* t = &type; t; t = t->base)
                for (const FieldDesc& f : t->fields) for_each_ref(*f.type, f.address(value), visit);
            return;
        default:
            return;
    }
}

void for_each_ref_in_tree(Object& root, const std::function<void(void*&)>& visit) {
    for (const auto& c : root.components()) {
        Component* component = c.get();
        for_each_ref(component->type(), component, visit);
    }
    for (const auto& child : root.children()) for_each_ref_in_tree(*child, visit);
}

}  // namespace eng
