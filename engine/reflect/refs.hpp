#pragma once
// Visiting every object and component reference held in the fields of a subtree's
// components, as a raw target pointer that the visitor may replace (template copies use it
// to point references at the copy).

#include <functional>

namespace eng {

class Object;
struct TypeDesc;

/// `visit` gets the target (Object* or Component*, never null) and may change it.
void for_each_ref(const TypeDesc& type, void* value, const std::function<void(void*&)>& visit);
void for_each_ref_in_tree(Object& root, const std::function<void(void*&)>& visit);

}  // namespace eng
