/*
 * Turns pointer, keyboard and console input into calls on widgets. route updates hover and focus
 * first, then takes the frame's pointer events in order: a hit test finds the widget on top, a
 * climb from it finds the object with a handler, and pressed_ remembers that object for each
 * pointer id until the release. The console's click and pointer use the same press, drag and
 * release under an id of their own. Handlers may destroy objects or load another scene, so
 * remembered objects are held as Refs and route compares the scene again after handlers ran.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/raycast.hpp"
#include "engine/ui/widget_layout.hpp"

namespace eng {

namespace {

using Delivery = void (PointerHandler::*)(const PointerEventData&);

bool has_handler(const Object& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const PointerHandler*>(c.get())) return true;
    return false;
}

/// The nearest object from `widget` up to `canvas_root` that has a PointerHandler.
Object* handler_of(Object& widget, const Object* canvas_root) {
    for (Object* o = &widget; o; o = o->parent()) {
        if (has_handler(*o)) return o;
        // Tested after the object itself, so the canvas root can still be the handler, but nothing
        // above it can.
        if (o == canvas_root) break;
    }
    return nullptr;
}

PointerEventData event_data(const Object& target, int pointer, Vec2 screen) {
    PointerEventData data;
    data.pointer = pointer;
    data.screen = screen;
    Vec2 units;
    if (const auto frame = widget_frame(target); frame && frame->to_units(screen, units)) {
        const Rect& r = frame->rect;
        // The share of the way across the rectangle: 30 units into a width of 120 gives 0.25. A
        // side of zero gives 0 instead of a division by zero.
        data.position = {r.w != 0 ? (units.x - r.x) / r.w : 0,
                         r.h != 0 ? (units.y - r.y) / r.h : 0};
        data.local = units - frame->pivot_point();
    }
    return data;
}

void deliver(Object& target, int pointer, Vec2 screen, Delivery delivery) {
    // Worked out once, before a handler can move or free the target, so all receivers see the same
    // data.
    const PointerEventData data = event_data(target, pointer, screen);
    // References: a handler may destroy its neighbours, or the whole scene.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target.components())
        if (dynamic_cast<PointerHandler*>(c.get())) receivers.emplace_back(c.get());
    // Each receiver is checked just before its own call, as an earlier one may have destroyed or
    // deactivated it.
    for (const auto& receiver : receivers)
        if (Component* c = receiver.get(); c && c->active())
            (dynamic_cast<PointerHandler*>(c)->*delivery)(data);
}

/// What a player's pointer going down at `point` reaches: null when nothing is there, or
/// when the widget there does not react now (it stops the pointer all the same).
Object* target_at(const Scene& scene, Vec2 point) {
    const auto hit = raycast(scene, scene.engine().screen_size(), point);
    if (!hit) return nullptr;
    Object* target = handler_of(*hit->widget, hit->canvas_root);
    if (!target || closed_group(*target, &CanvasGroup::interactable)) return nullptr;
    return target;
}

// Gives the reason for a refusal, or nothing. Nothing also means that frame holds a value, which
// covered and pointer rely on when they dereference it.
std::optional<std::string> untouchable(const Object& object,
                                       const std::optional<WidgetFrame>& frame) {
    if (!object.active()) return object.path() + ": hidden";
    if (!frame) return object.path() + ": not on a canvas on screen";
    if (const auto* group = closed_group(object, &CanvasGroup::blocksRaycasts))
        return object.path() +
               ": does not take the pointer: CanvasGroup.blocksRaycasts is false on " +
               group->object().path();
    return std::nullopt;
}

std::optional<std::string> not_interactable(const Object& object) {
    if (const auto* group = closed_group(object, &CanvasGroup::interactable))
        return object.path() + ": not interactable: CanvasGroup.interactable is false on " +
               group->object().path();
    return std::nullopt;
}

Vec2 point_across(const WidgetFrame& f, float x) {
    // For a rectangle that starts at -50 and is 200 wide, x 0.25 gives unit 0.
    return f.to_screen({f.rect.x + x * f.rect.w, f.rect.y + 0.5f * f.rect.h});
}

}  // namespace

void EventSystem::update_hover(Scene& scene, const Input& input) {
    Object* over = input.hover() ? target_at(scene, *input.hover()) : nullptr;
    // Other handlers have no hover look, so resting on one counts as resting on nothing.
    if (over && !over->GetComponent<Button>()) over = nullptr;
    if (over == hovered_.get()) return;
    if (Object* old = hovered_.get())
        if (auto* button = old->GetComponent<Button>()) button->set_hovered(false);
    hovered_ = over;
    if (over) over->GetComponent<Button>()->set_hovered(true);
}

void EventSystem::update_focus(Scene& scene, const Input& input) {
    Button* current = focused_ ? focused_->GetComponent<Button>() : nullptr;
    // Checked every frame, even without a step, so that the submit below does not click a button
    // that a dialog has covered since.
    if (current && (unreachable(*focused_) || !current->interactable_now())) {
        current->set_focused(false);
        focused_ = nullptr;
        current = nullptr;
    }
    if (input.focus_step() != 0) {
        struct Candidate {
            Object* object;
            Vec2 centre;
        };
        std::vector<Candidate> reachable;
        scene.for_each_object([&](Object& o) {
            const auto* button = o.GetComponent<Button>();
            // The hit test inside unreachable comes last, after the cheaper checks. Passing it
            // also means the object has a frame, which the next line dereferences.
            if (!button || !o.active() || !button->interactable_now() || unreachable(o)) return;
            const Rect r = widget_frame(o)->screen_rect();
            reachable.push_back({&o, {r.x + r.w / 2, r.y + r.h / 2}});
        });
        // Reading order; centres within a few pixels of each other count as one row.
        std::sort(reachable.begin(), reachable.end(), [](const Candidate& a, const Candidate& b) {
            if (std::abs(a.centre.y - b.centre.y) > 8) return a.centre.y < b.centre.y;
            return a.centre.x < b.centre.x;
        });
        if (!reachable.empty()) {
            const auto n = static_cast<int>(reachable.size());
            int at = -1;
            for (int i = 0; i < n; ++i)
                if (reachable[static_cast<size_t>(i)].object == focused_.get()) at = i;
            const int step = input.focus_step();
            // Wraps at both ends: with n 3, at 0 and step -1, (-1 % 3 + 3) % 3 gives 2. Without a
            // focused button in the list, a step forward starts at the first and a step back at
            // the last.
            const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
            if (current) current->set_focused(false);
            focused_ = reachable[static_cast<size_t>(next)].object;
            current = focused_->GetComponent<Button>();
            current->set_focused(true);
        }
    }
    // Uses the focus as the step above left it, so a step and a submit in one frame click the
    // newly focused button. It comes last because a binding may load another scene.
    if (input.submit_pressed() && current) current->click();
}

void EventSystem::route(Scene& scene, const Input& input) {
    // Fetched up front: once a handler has loaded another scene, only the address of the old one
    // is compared.
    Engine& engine = scene.engine();
    update_hover(scene, input);
    update_focus(scene, input);
    // The submit key may already have clicked a button that loaded another scene.
    if (engine.scene() != &scene) return;
    // The loop has its own vector, so whatever handlers do to the input does not disturb it.
    const std::vector<PointerEvent> events = input.pointer_events();
    for (const PointerEvent& e : events) {
        switch (e.phase) {
            case PointerEvent::Phase::Down:
                // A down without the up of the one before: that press ends first.
                release(e.id, e.screen, nullptr);
                if (engine.scene() != &scene) return;
                press(target_at(scene, e.screen), e.id, e.screen);
                break;
            case PointerEvent::Phase::Drag:
                drag(e.id, e.screen);
                break;
            case PointerEvent::Phase::Up:
                // The hit test runs before the up is delivered. Over a widget that does not react
                // it gives null, so the press ends without a click.
                release(e.id, e.screen, target_at(scene, e.screen));
                break;
        }
        if (engine.scene() != &scene) return;  // a handler loaded another scene
    }
}

void EventSystem::press(Object* target, int pointer, Vec2 screen) {
    if (!target) return;
    // Stored before the delivery, because the handler may free the target.
    pressed_[pointer] = target;
    deliver(*target, pointer, screen, &PointerHandler::OnPointerDown);
}

void EventSystem::drag(int pointer, Vec2 screen) {
    // A pointer without an entry went down on nothing that reacts, or its press is already over,
    // so its drags go nowhere.
    const auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    if (Object* target = it->second.get())
        deliver(*target, pointer, screen, &PointerHandler::OnPointerDrag);
    else
        pressed_.erase(it);
}

void EventSystem::release(int pointer, Vec2 screen, const Object* over) {
    const auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    // Copied out because the erase destroys the stored Ref. The entry goes before any handler
    // runs, so a nested release of the same id finds nothing and cannot deliver a second up.
    const Ref<Object> target = it->second;
    pressed_.erase(it);
    if (!target) return;
    // Compared before the up is delivered, since that handler may destroy the object over points
    // to; target then turns null and no click follows.
    const bool clicked = over == target.get();
    deliver(*target, pointer, screen, &PointerHandler::OnPointerUp);
    if (clicked && target) deliver(*target, pointer, screen, &PointerHandler::OnPointerClick);
}

std::optional<std::string> EventSystem::unreachable(Object& object) const {
    if (!object.GetComponent<Button>()) return object.path() + ": has no Button";
    return covered(object);
}

std::optional<std::string> EventSystem::covered(Object& object) const {
    const auto frame = widget_frame(object);
    if (auto refused = untouchable(object, frame)) return refused;
    Scene& scene = object.scene();
    const auto hit = raycast(scene, scene.engine().screen_size(), point_across(*frame, 0.5f));
    if (!hit)
        return object.path() +
               ": not a hit-test target: no graphic at its centre takes the pointer "
               "(raycastTarget)";
    const Object* reached = handler_of(*hit->widget, hit->canvas_root);
    // A hit on a child counts as well, because handler_of climbs from it: a label on top of a
    // button still reaches the button.
    if (reached == &object) return std::nullopt;
    std::string on_top = hit->widget->path();
    if (!reached)
        on_top += ", which has no pointer handler";
    else if (reached != hit->widget)
        on_top += ", which passes it to " + reached->path();
    return object.path() + ": covered at its centre by " + on_top;
}

std::optional<std::string> EventSystem::click(Object& object) {
    if (auto refused = unreachable(object)) return refused;
    // The button's own flag and the groups above are tested apart, so that the refusal names the
    // one that is off.
    if (!object.GetComponent<Button>()->interactable)
        return object.path() + ": not interactable: Button.interactable is false";
    if (auto refused = not_interactable(object)) return refused;
    // As a player's pointer would: down and up at the centre, reaching what is there.
    const Vec2 at = point_across(*widget_frame(object), 0.5f);
    Scene& scene = object.scene();
    Engine& engine = scene.engine();
    // Ends a press that an earlier console down left open; with null as the object under the
    // pointer it delivers an up but no click.
    release(console_pointer, at, nullptr);
    press(&object, console_pointer, at);
    if (engine.scene() != &scene) return std::nullopt;  // the down loaded another scene
    // Looked up afresh: if the down's handler hid or covered the object, the up arrives but the
    // click does not.
    release(console_pointer, at, target_at(scene, at));
    return std::nullopt;
}

std::optional<std::string> EventSystem::pointer(Object& object, PointerEvent::Phase phase,
                                                float x) {
    const auto frame = widget_frame(object);
    if (auto refused = untouchable(object, frame)) return refused;
    const Vec2 at = point_across(*frame, x);
    const Ref<Object> handler = handler_of(object, &root_canvas(object)->object());
    if (phase == PointerEvent::Phase::Down) {
        if (!handler) return object.path() + ": no pointer handler on it or above it";
        if (auto refused = not_interactable(*handler)) return refused;
        // This can run an up handler that destroys the new target, which is why handler is a Ref
        // and is tested again before the press.
        release(console_pointer, at, nullptr);
        if (handler) press(handler.get(), console_pointer, at);
        return std::nullopt;
    }
    if (!pressed_.count(console_pointer))
        return object.path() + ": the console's pointer is not down";
    if (phase == PointerEvent::Phase::Drag) {
        drag(console_pointer, at);
    } else {
        // The up goes to the object that got the down, whichever object is named here. The named
        // one's handler only decides the click, which needs it to be that same object and no group
        // to switch it off.
        const bool reacts = handler && !closed_group(*handler, &CanvasGroup::interactable);
        release(console_pointer, at, reacts ? handler.get() : nullptr);
    }
    return std::nullopt;
}

}  // namespace eng
