/*
 * Feeds SDL events into the engine's Input by two routes. handle() passes on at once what happens
 * at a moment, such as pointer events, typed text, focus steps and presses, and meanwhile keeps a
 * record of held keys, open pads and touching fingers. update() then turns what is still held into
 * the axis and the action button, so it must run after the frame's events have gone through
 * handle(). Keys are remembered from their events, while pad buttons and sticks are read from SDL
 * when update() asks.
 */
#include "engine/sdl/input_devices.hpp"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

// Scancodes name a key's position, not its letter, so A and D stay under the same fingers on other
// keyboard layouts.
bool is_left(SDL_Scancode c) {
    return c == SDL_SCANCODE_LEFT || c == SDL_SCANCODE_A;
}
bool is_right(SDL_Scancode c) {
    return c == SDL_SCANCODE_RIGHT || c == SDL_SCANCODE_D;
}
bool is_action(SDL_Scancode c) {
    return c == SDL_SCANCODE_SPACE || c == SDL_SCANCODE_J;
}
bool is_back(SDL_Scancode c) {
    return c == SDL_SCANCODE_ESCAPE || c == SDL_SCANCODE_AC_BACK;
}

// Rescales what lies beyond the zone to start from 0, so the axis does not jump at its edge: with
// a zone of 0.25, an input of 0.25 gives 0, 0.625 gives 0.5 and 1 gives 1. The sign is kept.
// `zone` must be below 1.
float dead_zoned(float v, float zone) {
    const float m = std::abs(v);
    if (m <= zone) return 0;
    return std::copysign(std::min(1.f, (m - zone) / (1 - zone)), v);
}

}  // namespace

void InputDevices::handle(const SDL_Event& e, Input& input, const PointerSpace& space) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e.key.keysym.scancode, e.type == SDL_KEYDOWN, e.key.repeat != 0, input);
            break;
        case SDL_TEXTINPUT:
            input.type_text(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            // Keys released while another window has the focus never report it.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held_.clear();
            // No motion is reported once the pointer is outside, so the last hover position would
            // otherwise linger.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.set_hover(std::nullopt);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; their mouse copies would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // The mouse is pointer 0; finger() numbers touches from 1, so the two cannot be
            // confused.
            input.add_pointer_event({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down
                                                                   : PointerEvent::Phase::Up,
                                     {static_cast<float>(e.button.x) * space.scale_x,
                                      static_cast<float>(e.button.y) * space.scale_y},
                                     0});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Set before the button test, so the hover follows the mouse whether or not it is
            // dragging.
            input.set_hover(Vec2{static_cast<float>(e.motion.x) * space.scale_x,
                                 static_cast<float>(e.motion.y) * space.scale_y});
            if (!(e.motion.state & SDL_BUTTON_LMASK)) break;
            input.add_pointer_event({PointerEvent::Phase::Drag,
                                     {static_cast<float>(e.motion.x) * space.scale_x,
                                      static_cast<float>(e.motion.y) * space.scale_y},
                                     0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            finger(e.tfinger, e.type, input, space);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index here but an instance id on removal, so the pad is stored
            // under its instance id for the erase below to find it.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))].reset(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pads_.erase(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // A press shorter than a frame still counts.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
                input.set_action(true);
                input.press_submit();
            }
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) input.press_back();
            // Left and right on the D-pad step the focus once per press here and also drive the
            // axis through gamepad_axis().
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_UP ||
                e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                input.step_focus(-1);
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ||
                e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                input.step_focus(1);
            break;
        default:
            break;
    }
}

// A release only forgets the key. Focus steps and erasing run for repeats too; what follows the
// `repeat` test runs once per physical press.
void InputDevices::key(SDL_Scancode code, bool down, bool repeat, Input& input) {
    if (!down) {
        held_.erase(code);
        return;
    }
    held_.insert(code);
    // The focus moves on held keys too, at the keyboard's repeat rate.
    if (code == SDL_SCANCODE_TAB)
        input.step_focus(held_.count(SDL_SCANCODE_LSHIFT) || held_.count(SDL_SCANCODE_RSHIFT) ? -1
                                                                                              : 1);
    if (code == SDL_SCANCODE_UP || code == SDL_SCANCODE_LEFT) input.step_focus(-1);
    if (code == SDL_SCANCODE_DOWN || code == SDL_SCANCODE_RIGHT) input.step_focus(1);
    if (code == SDL_SCANCODE_BACKSPACE) input.press_erase();
    if (repeat) return;
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) input.press_submit();
    if (is_back(code)) input.press_back();
    // Told to `input` now because update() sees only keys still held, and this one may be released
    // before then.
    if (is_action(code)) input.set_action(true);
}

// A finger keeps one small pointer id from its down to its up. If fingers 1 and 2 are down and 1
// lifts, the next touch becomes 1 while the other stays 2.
void InputDevices::finger(const SDL_TouchFingerEvent& e, Uint32 type, Input& input,
                          const PointerSpace& space) {
    auto it = fingers_.find(e.fingerId);
    if (type == SDL_FINGERDOWN && it == fingers_.end()) {
        int id = 1;  // the smallest free one, so a lone finger is always 1
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [id](const auto& f) { return f.second == id; }))
            ++id;
        it = fingers_.emplace(e.fingerId, id).first;
    }
    // A motion or release whose press was not seen is dropped, so a drag or an up does not arrive
    // without its down.
    if (it == fingers_.end()) return;
    const auto phase = type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                       : type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                              : PointerEvent::Phase::Drag;
    // Touch positions are fractions of the window, so they take the drawable size rather than the
    // scale: 0.5 across a width of 1920 is 960.
    input.add_pointer_event({phase, {e.x * space.width, e.y * space.height}, it->second});
    // Last, since the event above still reads the id through `it`; this frees the id for another
    // finger.
    if (type == SDL_FINGERUP) fingers_.erase(it);
}

// The pad pushed furthest either way wins; on a tie the earlier one in the map stays. Without pads
// the result is 0.
float InputDevices::gamepad_axis() const {
    float strongest = 0;
    for (const auto& [id, pad] : pads_) {
        // SDL's axis reaches -32768, a little past -1 after the division; dead_zoned() caps it.
        float v = dead_zoned(
            static_cast<float>(SDL_GameControllerGetAxis(pad.get(), SDL_CONTROLLER_AXIS_LEFTX)) /
                32767.f,
            stick_dead_zone);
        // The D-pad overrides the stick at full strength.
        if (SDL_GameControllerGetButton(pad.get(), SDL_CONTROLLER_BUTTON_DPAD_LEFT)) v = -1;
        if (SDL_GameControllerGetButton(pad.get(), SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) v = 1;
        if (std::abs(v) > std::abs(strongest)) strongest = v;
    }
    return strongest;
}

bool InputDevices::gamepad_action() const {
    return std::any_of(pads_.begin(), pads_.end(), [](const auto& p) {
        return SDL_GameControllerGetButton(p.second.get(), SDL_CONTROLLER_BUTTON_A) != 0;
    });
}

void InputDevices::update(Input& input) const {
    const bool left = std::any_of(held_.begin(), held_.end(), is_left);
    const bool right = std::any_of(held_.begin(), held_.end(), is_right);
    const float keys = static_cast<float>(right) - static_cast<float>(left);
    // Keys win over pads. Left and right held together cancel to 0, which lets the pads decide,
    // just as when neither is held.
    input.set_axis(keys != 0 ? keys : gamepad_axis());
    input.set_action(std::any_of(held_.begin(), held_.end(), is_action) || gamepad_action());
}

}  // namespace eng::sdl
