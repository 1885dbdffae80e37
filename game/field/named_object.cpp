/*
 * Finds an object by its exact name; the walk runs on after a match, so `found` keeps the first.
 */
#include "game/field/named_object.hpp"

#include "engine/core/scene.hpp"

namespace game {

eng::Object* find_named(const eng::Scene& scene, std::string_view name) {
    eng::Object* found = nullptr;
    scene.for_each_object([&](eng::Object& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

}  // namespace game
