#pragma once
// Objects the title reaches by their name alone ("GDPR", "intro_script", "Canvas"), wherever
// they stand in the scene.

#include <string_view>

#include "engine/core/object.hpp"

namespace eng {
class Scene;
}

namespace game {

/// The first object of that name in scene order, active or not; null when there is none.
eng::Object* find_named(const eng::Scene& scene, std::string_view name);

/// The component T of the first object of that name, or null.
template <class T>
T* find_named_component(const eng::Scene& scene, std::string_view name) {
    eng::Object* object = find_named(scene, name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace game
