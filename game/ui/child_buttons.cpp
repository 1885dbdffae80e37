/*
 * Gathers buttons by walking the object tree recursively into one shared list.
 */
#include "game/ui/child_buttons.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

namespace {

void collect(const eng::Object& object, std::vector<eng::Button*>& out) {
    for (const auto& child : object.children()) {
        // Added before the child's own descendants are searched, so an outer button precedes those
        // inside it.
        if (eng::Button* button = child->GetComponent<eng::Button>()) out.push_back(button);
        collect(*child, out);
    }
}

}  // namespace

std::vector<eng::Button*> child_buttons(const eng::Object& object) {
    std::vector<eng::Button*> out;
    collect(object, out);
    return out;
}

}  // namespace game
