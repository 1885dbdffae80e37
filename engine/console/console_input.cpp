// Requests that stand in for the player's hands: the keyboard axis, the action key, the
// back key, typed text, taps and pointer events on widgets.

#include "engine/console/console.hpp"
#include "engine/console/request_args.hpp"
#include "engine/console/request_error.hpp"
#include "engine/console/widget_input.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace eng {

using json = nlohmann::json;

namespace {

// Turns each request into one call on the engine's input state or on a widget. The arguments are
// checked first, and a bad one ends the request before that call is made. Axis, action, key and
// text requests go to engine_.input(), while click and pointer resolve a path to a scene object,
// taking a component's path as that of its owner. The handlers return nothing, so their answers
// carry no "value".
Object& widget_object(const Paths& paths, const std::string& path) {
    const Place place = paths.resolve(path);
    if (place.kind == Place::Kind::Object) return *place.object;
    if (place.kind == Place::Kind::Component) return place.component->object();
    throw RequestError(path + ": names no scene object");
}

}  // namespace

Console::Value Console::axis(const json& r) {
    const double value = RequestArgs(r, {"value"}).number("value");
    // Compared as a double before the cast to float, so 0.5 or 0.999 is refused, not rounded.
    if (value != -1 && value != 0 && value != 1) RequestArgs::wrong("value", "must be -1, 0 or 1");
    engine_.input().set_axis(static_cast<float>(value));
    return std::nullopt;
}

Console::Value Console::action(const json& r) {
    const json& held = RequestArgs(r, {"held"}).need("held");
    // On 1 or "true", get<bool>() would throw the JSON library's own type error; this check names
    // the argument instead.
    if (!held.is_boolean()) RequestArgs::wrong("held", "must be true or false");
    engine_.input().set_action(held.get<bool>());
    return std::nullopt;
}

Console::Value Console::key(const json& r) {
    const std::string name = RequestArgs(r, {"key"}).text("key");
    Input& input = engine_.input();
    if (name == "back")
        input.press_back();
    else if (name == "next")
        input.step_focus(1);
    else if (name == "previous")
        input.step_focus(-1);
    else if (name == "submit")
        input.press_submit();
    else if (name == "erase")
        input.press_erase();
    else
        RequestArgs::wrong("key",
                           "must be \"back\", \"next\", \"previous\", \"submit\" or \"erase\"");
    return std::nullopt;
}

Console::Value Console::type(const json& r) {
    engine_.input().type_text(RequestArgs(r, {"text"}).text("text"));
    return std::nullopt;
}

Console::Value Console::click(const json& r) {
    const std::string path = RequestArgs(r, {"object"}).text("object");
    tap_button(engine_, widget_object(paths_, path));
    return std::nullopt;
}

Console::Value Console::pointer(const json& r) {
    RequestArgs args(r, {"object", "phase", "x"});
    const std::string phase_name = args.text("phase");
    // "down" keeps this starting value; the chain below changes it for "up" and "drag", and its
    // last branch refuses other names.
    PointerEvent::Phase phase = PointerEvent::Phase::Down;
    if (phase_name == "up")
        phase = PointerEvent::Phase::Up;
    else if (phase_name == "drag")
        phase = PointerEvent::Phase::Drag;
    else if (phase_name != "down")
        RequestArgs::wrong("phase", "must be \"down\", \"up\" or \"drag\"");
    const double x = args.number("x");
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too. 0
    // and 1 themselves pass.
    if (!(x >= 0 && x <= 1)) RequestArgs::wrong("x", "must be from 0 to 1");
    send_pointer(engine_, widget_object(paths_, args.text("object")), phase, static_cast<float>(x));
    return std::nullopt;
}

}  // namespace eng
