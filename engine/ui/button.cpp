/*
 * Ties clicks on a widget to operations looked up by name in component descriptions, and tints a
 * graphic to show the widget's state. On load, settle replaces each binding's target with the
 * component that owns the operation; a click looks the operation up on that component again and
 * invokes it with the stored JSON arguments. Pointer down and up, hover and focus set flags, and
 * refresh_look derives the tint from those flags and from whether the button reacts at the moment.
 */
#include "engine/ui/button.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas_group.hpp"

namespace eng {

namespace {

/// "Type.op" → {"Type", "op"}; "op" → {"", "op"}.
std::pair<std::string_view, std::string_view> split_op(std::string_view op) {
    // The last dot splits, so a type name may hold dots itself: "a.b.op" gives {"a.b", "op"}.
    const size_t dot = op.rfind('.');
    if (dot == std::string_view::npos) return {{}, op};
    return {op.substr(0, dot), op.substr(dot + 1)};
}

std::string component_names(const Object& object) {
    std::string names;
    for (const auto& c : object.components()) names += (names.empty() ? "" : ", ") + c->type().name;
    return names.empty() ? "none" : names;
}

/// Picks the component that `binding.op` names on the target's object and checks the
/// argument count, so that a typo fails the scene load instead of a player's tap.
void settle(ButtonBinding& binding, const Resolver&) {
    if (!binding.target) throw ValueError("target: expected the path of an object");
    const Object& object = binding.target->object();
    const auto [type_name, op_name] = split_op(binding.op);
    // Catches an empty op as well as one that ends in a dot, such as "Type.".
    if (op_name.empty()) throw ValueError("op: expected an operation name");
    Component* chosen = nullptr;
    if (!type_name.empty()) {
        const TypeDesc* type = TypeRegistry::instance().find(type_name);
        chosen = type ? object.GetComponent(*type) : nullptr;
        if (!chosen) throw ValueError("op: " + object.path() + " has no " + std::string(type_name));
    } else if (binding.target->type().find_op(op_name)) {
        // The component the target already refers to goes before its siblings when it has the
        // operation itself.
        chosen = binding.target.get();
    } else {
        for (const auto& c : object.components())
            if (c->type().find_op(op_name)) {
                chosen = c.get();
                break;
            }
    }
    // Looked up for every path above, because a component chosen by its type name has not been
    // checked for the operation yet.
    const OpDesc* op = chosen ? chosen->type().find_op(op_name) : nullptr;
    if (!op)
        throw ValueError("op: no operation \"" + std::string(op_name) + "\" on " + object.path() +
                         " (its components: " + component_names(object) + ")");
    // A null args counts as an empty list, so it passes the count check for an operation without
    // parameters.
    if (binding.args.is_null()) binding.args = json::array();
    if (!binding.args.is_array()) throw ValueError("args: expected a list of constants");
    if (binding.args.size() != op->params.size())
        throw ValueError("args: " + std::string(op_name) + " takes " +
                         std::to_string(op->params.size()) + " argument(s), got " +
                         std::to_string(binding.args.size()));
    // From here on the target is the exact component, which is why run_binding can ignore the type
    // part of op.
    binding.target = chosen;
}

/// Object paths among the arguments: from the scene root ("/a/b") or from the button.
class ArgumentResolver final : public Resolver {
public:
    explicit ArgumentResolver(const Object& button) : button_(button) {}
    Object* find_object(std::string_view path) const override {
        if (!path.empty() && path.front() == '/') return button_.scene().Find(path);
        return button_.Find(path);
    }
    bool has_asset(std::string_view kind, std::string_view name) const override {
        return button_.scene().engine().assets().has(kind, name);
    }

private:
    // A plain reference, so the resolver must not outlive the button's object; run_binding makes
    // one as a temporary for a single invoke.
    const Object& button_;
};

}  // namespace

ENG_DESCRIBE(ButtonBinding, void) {
    t.field("target", &ButtonBinding::target);
    t.field("op", &ButtonBinding::op);
    t.field("args", &ButtonBinding::args);
    // The three fields are checked together, since op is looked up on the target and args are
    // counted against op.
    t.validate(&settle);
}

ENG_DESCRIBE(Button, Component) {
    t.field("interactable", &Button::interactable);
    t.field("onClick", &Button::onClick);
    t.field("targetGraphic", &Button::targetGraphic);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.field("hoverColor", &Button::hoverColor);
}

void Button::click() {
    // Copies: a handler may change the lists. A deactivated button still finishes its
    // list (closing the panel that holds it is a common first binding); a freed one not.
    const Ref<Button> self(this);
    const auto bindings = onClick;
    for (size_t i = 0; i < bindings.size() && self; ++i) run(bindings[i], i);
    const auto listeners = listeners_.list;
    for (const auto& listener : listeners) {
        if (!self) return;
        listener();
    }
}

void run_binding(const ButtonBinding& binding, const Object& from, std::string_view list,
                 size_t index) {
    // A target destroyed since the load reads as null here; the binding is then logged and
    // skipped, and the list goes on.
    Component* target = binding.target.get();
    const std::string_view op_name = split_op(binding.op).second;
    const OpDesc* op = target ? target->type().find_op(op_name) : nullptr;
    if (!op) {
        log_error("{}: {}[{}]: the target of {} is gone", from.path(), list, index, binding.op);
        return;
    }
    // A ValueError ends this binding alone: it is logged with its place in the list, and the
    // bindings after it still run.
    try {
        op->invoke(static_cast<void*>(target), binding.args, ArgumentResolver(from));
    } catch (const ValueError& e) {
        log_error("{}: {}[{}]: {}: {}", from.path(), list, index, binding.op, e.what());
    }
}

void Button::run(const ButtonBinding& binding, size_t index) {
    run_binding(binding, object(), "onClick", index);
}

void Button::add_listener(std::function<void()> listener) {
    listeners_.list.push_back(std::move(listener));
}

void Button::remove_all_listeners() {
    listeners_.list.clear();
}

bool Button::interactable_now() const {
    // Worked out on each call, because a group further up can change without the button being
    // told.
    return interactable && !closed_group(object(), &CanvasGroup::interactable);
}

void Button::show_state(Color tint) {
    // The fallback is looked up each time and not stored in targetGraphic; with no graphic at all
    // the state is simply not shown.
    Graphic* graphic = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (graphic) graphic->set_tint(tint);
}

void Button::refresh_look() {
    // The first match wins: a button held under the mouse shows pressedColor, and one that does
    // not react shows disabledColor whatever its flags say. With no state set it gets a default
    // Color, the same tint OnDisable leaves behind.
    show_state(!interactable_now()    ? disabledColor
               : held_                ? pressedColor
               : hovered_ || focused_ ? hoverColor
                                      : Color{});
}

void Button::set_hovered(bool on) {
    hovered_ = on;
    refresh_look();
}

void Button::set_focused(bool on) {
    focused_ = on;
    refresh_look();
}

void Button::OnEnable() {
    refresh_look();
}

void Button::Update() {
    // Fields change from anywhere (code, the console, tweens): the look follows each frame.
    refresh_look();
}

void Button::OnDisable() {
    // Cleared so that a button enabled again does not come back looking pressed, hovered or
    // focused.
    held_ = false;
    hovered_ = false;
    focused_ = false;
    show_state({});
}

void Button::OnPointerDown(const PointerEventData&) {
    // A press that begins while the button does not react leaves held_ false, so becoming
    // interactable in mid-press does not bring up pressedColor.
    held_ = interactable_now();
    refresh_look();
}

void Button::OnPointerUp(const PointerEventData&) {
    held_ = false;
    refresh_look();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Asked again here, since the button may have stopped reacting between the down and the click.
    if (interactable_now()) click();
}

}  // namespace eng
