#pragma once
// A component that reacts to the pointer derives from PointerHandler as well as from
// Component (the on-screen stick, the action button, Button itself):
//
//   struct chr_joystick : eng::Component, eng::PointerHandler { ... };
//
// The event system delivers to every handler on the object that the pointer went down on
// (the hit widget or its nearest parent with a handler):
//  - OnPointerDown when a pointer goes down on it;
//  - OnPointerDrag for every move of that pointer until it goes up, wherever it is;
//  - OnPointerUp when that pointer goes up, wherever it is;
//  - OnPointerClick after OnPointerUp when it went up over the same object.
// Handlers on inactive objects get nothing; one deactivated mid-press gets OnDisable
// instead of its OnPointerUp, so reset there what a press holds.

#include "engine/core/math.hpp"

namespace eng {

struct PointerEventData {
    int pointer = 0;  ///< mouse 0, touches 1..n, the console -1
    Vec2 screen;      ///< pixels, origin top-left
    /// Across the handler's rectangle: 0..1 from its lower-left corner, y up (beyond 0..1
    /// while a drag is outside it).
    Vec2 position;
    Vec2 local;  ///< canvas units from the handler's pivot, y up
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace eng
