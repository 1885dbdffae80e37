#pragma once
// Keyboard, mouse, touch and gamepads turned into the engine's Input. Arrows and A/D are the
// horizontal axis, Space and J the action button, Escape (and Android's back key) the back
// key, Backspace the erase key, and typed text goes to the focused field; a gamepad adds its left
// stick and D-pad (axis), south button (action) and east button (back). The mouse and touches
// become pointer events in drawable pixels.

#include <SDL.h>

#include <map>
#include <set>

#include "engine/input/input.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

/// Window points to drawable pixels (they differ on high-density screens).
struct PointerSpace {
    float scale_x = 1, scale_y = 1;  ///< drawable pixels per window point
    float width = 0, height = 0;     ///< drawable size, for touches (given as 0..1)
};

class InputDevices {
public:
    /// Applies one event to `input`; keys and buttons are remembered until released.
    void handle(const SDL_Event& event, Input& input, const PointerSpace& space);
    /// After the frame's events: what is held becomes the axis and the action button.
    void update(Input& input) const;

    static constexpr float stick_dead_zone = 0.25f;

private:
    void key(SDL_Scancode code, bool down, bool repeat, Input& input);
    void finger(const SDL_TouchFingerEvent& e, Uint32 type, Input& input,
                const PointerSpace& space);
    float gamepad_axis() const;
    bool gamepad_action() const;

    std::set<SDL_Scancode> held_;
    std::map<SDL_JoystickID, Controller> pads_;
    std::map<SDL_FingerID, int> fingers_;  ///< finger → pointer id 1..n
};

}  // namespace eng::sdl
