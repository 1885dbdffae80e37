#pragma once
// A tappable widget. A click runs its bindings in order: each calls an operation of a
// component's description with constant arguments, the way the scene file names them:
//
//   {"type": "Button", "onClick": [
//      {"target": "/World", "op": "btn_enter_num", "args": [3]},
//      {"target": "/World", "op": "world_stats.check_inven", "args": []}]}
//
// `target` is the path of the object; the binding calls the first of its components whose
// description has the operation ("Type.op" names the component when several have one).
// The scene load fails when the operation does not exist or the argument count is wrong.
// Code adds handlers with add_listener; they run after the bindings.
//
// Not interactable (its own flag or a CanvasGroup above), the button ignores the pointer
// but still stops it, and its target graphic shows disabledColor; held down it shows
// pressedColor; under the mouse, or holding the keyboard's focus, hoverColor.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace eng {

struct ButtonBinding {
    ENG_RECORD(ButtonBinding)
    /// The component whose operation runs (written as its object's path; settled on load).
    Ref<Component> target;
    std::string op;             ///< "op" or "Type.op"
    json args = json::array();  ///< constant arguments, converted as the operation takes them
};

/// Runs one binding of the list `list` (its name for the log) of the widget on `from`.
void run_binding(const ButtonBinding& binding, const Object& from, std::string_view list,
                 size_t index);

class Button : public Component, public PointerHandler {
    ENG_COMPONENT(Button)

    bool interactable = true;
    std::vector<ButtonBinding> onClick;
    Ref<Graphic> targetGraphic;  ///< whose tint shows the state; null: the Graphic beside it
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    Color hoverColor = {1, 0.8f, 0.5f, 1};

    /// Runs the bindings, then the listeners, all of them even when one hides the button;
    /// only a handler that frees it (by loading another scene) ends the list.
    void click();
    /// A handler for clicks, added by code (not copied with the object).
    void add_listener(std::function<void()> listener);
    void remove_all_listeners();

    /// Interactable itself and under no CanvasGroup that is not.
    bool interactable_now() const;

    /// The event system marks the button under the mouse and the one holding the focus.
    void set_hovered(bool on);
    void set_focused(bool on);
    bool hovered() const { return hovered_; }
    bool focused() const { return focused_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

private:
    /// Listeners belong to the code that added them, so a copied button starts without.
    struct Listeners {
        Listeners() = default;
        Listeners(const Listeners&) {}
        std::vector<std::function<void()>> list;
    };

    void show_state(Color tint);
    void refresh_look();
    void run(const ButtonBinding& binding, size_t index);

    Listeners listeners_;
    bool held_ = false;
    bool hovered_ = false;
    bool focused_ = false;
};

}  // namespace eng
