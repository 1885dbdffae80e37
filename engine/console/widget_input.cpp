/*
 * Passes taps and pointer events to the engine's event system, which answers with a reason when it
 * refuses; that reason becomes the RequestError's message, and no answer means no throw.
 */
#include "engine/console/widget_input.hpp"

#include "engine/console/request_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/event_system.hpp"

namespace eng {

void tap_button(Engine& engine, Object& object) {
    if (auto refused = engine.events().click(object)) throw RequestError(*refused);
}

void send_pointer(Engine& engine, Object& object, PointerEvent::Phase phase, float x) {
    if (auto refused = engine.events().pointer(object, phase, x)) throw RequestError(*refused);
}

}  // namespace eng
