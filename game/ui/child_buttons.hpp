#pragma once
// The buttons below an object, in scene order, for components that bind their own.

#include <vector>

namespace eng {
class Button;
class Object;
}  // namespace eng

namespace game {

/// Every Button on the descendants of `object` (not on itself), depth first.
std::vector<eng::Button*> child_buttons(const eng::Object& object);

}  // namespace game
