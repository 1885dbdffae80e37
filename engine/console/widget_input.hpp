#pragma once
// The console's taps and pointer events, delivered through the widgets' event system with
// the checks a player's finger would meet. Both throw RequestError with the reason when
// the widget cannot take them.

#include "engine/input/input.hpp"

namespace eng {

class Engine;
class Object;

/// Presses and releases the pointer at the centre of the button on `object`, as a player
/// would; refused when something else would get it there, when it is hidden or not
/// interactable.
void tap_button(Engine& engine, Object& object);
/// A pointer event at `x` (0 to 1 across the widget's rectangle, at its middle height).
void send_pointer(Engine& engine, Object& object, PointerEvent::Phase phase, float x);

}  // namespace eng
