#pragma once
// This frame's input, gathered by the backend (keyboard, mouse, touch, gamepad) or set by
// the console. Widgets and game code read it; nobody reads devices directly.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

struct PointerEvent {
    enum class Phase { Down, Up, Drag };
    Phase phase = Phase::Down;
    Vec2 screen = {};  ///< pixels, origin top-left
    int id = 0;        ///< mouse 0, touches 1..n
};

class Input {
public:
    /// The horizontal axis, -1..1 (held keys, a gamepad stick or the console).
    float axis() const { return axis_; }
    void set_axis(float value) { axis_ = value; }

    /// The action button: held, and pressed this frame.
    bool action_held() const { return action_held_; }
    bool action_pressed() const { return action_pressed_; }
    void set_action(bool held) {
        action_pressed_ = action_pressed_ || (held && !action_held_);
        action_held_ = held;
    }

    /// The back key went down this frame (Escape on desktop).
    bool back_pressed() const { return back_pressed_; }
    void press_back() { back_pressed_ = true; }

    /// The player asked for a screenshot this frame (F12).
    bool screenshot_pressed() const { return screenshot_pressed_; }
    void press_screenshot() { screenshot_pressed_ = true; }

    /// Where the mouse rests over the window, pressed or not; nothing once it has left.
    const std::optional<Vec2>& hover() const { return hover_; }
    void set_hover(std::optional<Vec2> point) { hover_ = point; }

    /// The keyboard's or the gamepad's focus moves this frame: +1 to the next button of the
    /// open dialog, -1 to the one before (Tab, Shift+Tab, the arrows, the d-pad).
    int focus_step() const { return focus_step_; }
    void step_focus(int step) { focus_step_ += step; }
    /// The focused button is to be pressed this frame (Enter, the gamepad's south button).
    bool submit_pressed() const { return submit_pressed_; }
    void press_submit() { submit_pressed_ = true; }

    /// The text typed this frame (UTF-8), and how many times the erase key (Backspace) went
    /// down; a focused text field takes them.
    const std::string& typed() const { return typed_; }
    void type_text(std::string_view text) { typed_ += text; }
    int erased() const { return erased_; }
    void press_erase() { ++erased_; }

    const std::vector<PointerEvent>& pointer_events() const { return pointer_events_; }
    void add_pointer_event(PointerEvent e) { pointer_events_.push_back(e); }

    /// Clears what lasts one frame only.
    void end_frame() {
        action_pressed_ = false;
        back_pressed_ = false;
        screenshot_pressed_ = false;
        focus_step_ = 0;
        submit_pressed_ = false;
        typed_.clear();
        erased_ = 0;
        pointer_events_.clear();
    }

private:
    float axis_ = 0;
    bool action_held_ = false;
    bool action_pressed_ = false;
    bool back_pressed_ = false;
    bool screenshot_pressed_ = false;
    std::optional<Vec2> hover_;
    int focus_step_ = 0;
    bool submit_pressed_ = false;
    std::string typed_;
    int erased_ = 0;
    std::vector<PointerEvent> pointer_events_;
};

}  // namespace eng
