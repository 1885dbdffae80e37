#pragma once
// Pointer routing. In the input phase of every frame (Engine::frame, right after the
// backend's poll) each pointer event of the frame goes to a widget:
//  - down: to the widget on top under the pointer (raycast.hpp), or rather to the nearest
//    object from it up to its canvas that has a PointerHandler. Nothing gets it when that
//    object is under a CanvasGroup that is not interactable; the pointer is stopped all
//    the same, so a tap on a disabled button never falls through to what lies behind.
//  - drag and up: to the object that got the down, wherever the pointer is now.
//  - click: after the up, when the pointer went up over the object that got the down.
// Each pointer id (the mouse, each touch, the console) is tracked on its own.
//
// The console's taps press and release at the named button's centre exactly as a player's
// pointer would, and are refused, naming what is on top, when something else would get it.
// Its pointer events go straight to the named widget, after the checks a finger would meet.
//
// Hover and focus: the button the mouse rests on shows its hover look. The keyboard and
// the gamepad move a focus among the buttons a pointer could reach now (so a dialog's own,
// since its dimmer covers the rest), in reading order, top to bottom and left to right;
// the focused button shows the hover look and the submit key clicks it. The focus goes
// when its button can no longer be reached.

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace eng {

class Object;
class Scene;

class EventSystem {
public:
    /// The pointer id of the console's events.
    static constexpr int console_pointer = -1;

    /// Delivers this frame's pointer events of `input` to the widgets of `scene`. Stops when
    /// a handler replaces the scene.
    void route(Scene& scene, const Input& input);

    /// Why a player's pointer at the centre of `object`'s Button would not reach it: it has
    /// no Button, is hidden, is not on a canvas, does not take the pointer, or something
    /// else is on top there (named). Nothing when it would.
    [[nodiscard]] std::optional<std::string> unreachable(Object& object) const;
    /// Why a player's pointer at the centre of `object` would not reach it or its pointer
    /// handler: as `unreachable`, for any widget, not only a Button.
    [[nodiscard]] std::optional<std::string> covered(Object& object) const;
    /// The console's tap on `object`'s Button: down and up at its middle, reaching what a
    /// player's pointer there would. Refused, with the reason, when it is unreachable or
    /// not interactable.
    [[nodiscard]] std::optional<std::string> click(Object& object);
    /// The console's pointer event at `x` (0..1 across `object`'s rectangle, at its middle
    /// height): down goes to the object's handler, drag and up to the one that got the
    /// console's down. Refused, with the reason, as for click.
    [[nodiscard]] std::optional<std::string> pointer(Object& object, PointerEvent::Phase phase,
                                                     float x);

    /// The button holding the keyboard's focus, or null.
    Object* focused() const { return focused_.get(); }

private:
    void update_hover(Scene& scene, const Input& input);
    void update_focus(Scene& scene, const Input& input);
    void press(Object* target, int pointer, Vec2 screen);
    void drag(int pointer, Vec2 screen);
    /// Ends the press of `pointer`; a click when it ends over `over`, the pressed object.
    void release(int pointer, Vec2 screen, const Object* over);

    /// What each pointer id went down on.
    std::map<int, Ref<Object>> pressed_;
    Ref<Object> hovered_;
    Ref<Object> focused_;
};

}  // namespace eng
