/*
 * Describes a group's fields and finds the group that switches a given flag off for an object.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/object.hpp"

namespace eng {

ENG_DESCRIBE(CanvasGroup, Component) {
    t.field("alpha", &CanvasGroup::alpha);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

const CanvasGroup* closed_group(const Object& object, bool CanvasGroup::*flag) {
    // The object's own group counts too, and the nearest closed one is returned, so a refusal can
    // name it.
    for (const Object* o = &object; o; o = o->parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !(group->*flag))
            return group;
    return nullptr;
}

}  // namespace eng
