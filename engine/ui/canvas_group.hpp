#pragma once
// Settings shared by a widget and everything below it: alphas multiply down the tree, and
// a group that is not interactable (or does not block raycasts) switches that off for
// its whole subtree, whatever the groups below say.

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

class CanvasGroup : public Component {
    ENG_COMPONENT(CanvasGroup)

    float alpha = 1;             ///< 0..1, multiplies the alpha of everything below
    bool interactable = true;    ///< false: no widget below reacts to the pointer
    bool blocksRaycasts = true;  ///< false: the pointer passes through everything below
};

/// The first CanvasGroup on `object` or its parents whose `flag` is false, or null.
const CanvasGroup* closed_group(const Object& object, bool CanvasGroup::*flag);

}  // namespace eng
