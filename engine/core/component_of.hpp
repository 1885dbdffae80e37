#pragma once
// The component of type T on whatever a reference holds, or null when it holds nothing:
// scene references are optional, so most lookups through them start with this check.

#include "engine/core/ref.hpp"

namespace eng {

template <class T, class U>
T* component_of(const Ref<U>& holder) {
    return holder ? holder->template GetComponent<T>() : nullptr;
}

}  // namespace eng
