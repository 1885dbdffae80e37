/*
 * Turns a finger's place on the stick into inputvector.x and moves the knob to match. Press and
 * drag both go through follow(); letting go or being disabled goes through release(), which also
 * clears the world's walking state. Horizontal() is what a reader of the stick asks, and it turns
 * to the keys when inputvector.x is 0.
 */
#include "game/field/chr_joystick.hpp"

#include <cmath>

#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/world_stats.hpp"

namespace game {

ENG_DESCRIBE(chr_joystick, eng::Component) {
    t.field("bgimg", &chr_joystick::bgimg);
    t.field("joystickimg", &chr_joystick::joystickimg);
    t.field("inputvector", &chr_joystick::inputvector);
    t.op("Horizontal", &chr_joystick::Horizontal);
}

void chr_joystick::Awake() {
    bgimg = GetComponent<eng::Image>();
    const auto& children = object().children();
    joystickimg = children.empty() ? nullptr : children.front()->GetComponent<eng::Image>();
}

void chr_joystick::Update() {
    const float axis = key_axis();
    // Acts just in the frame where the axis falls back to 0, which also happens when a screen
    // covers the stick; a finger still on the stick keeps him walking.
    if (axis == 0 && last_axis_ != 0 && !pressed_) stop_walking();
    last_axis_ = axis;
}

float chr_joystick::Horizontal() const {
    return inputvector.x != 0 ? inputvector.x : key_axis();
}

float chr_joystick::key_axis() const {
    // The keys stand for the stick: an open screen over it takes them too, as it does a finger.
    // Asked only while a key is down, since the question walks every screen.
    eng::Engine& e = engine();
    const float axis = e.input().axis();
    return axis != 0 && !e.events().covered(object()) ? axis : 0.0f;
}

void chr_joystick::OnPointerDown(const eng::PointerEventData& e) {
    pressed_ = true;
    follow(e);
}

void chr_joystick::OnPointerDrag(const eng::PointerEventData& e) {
    follow(e);
}

void chr_joystick::OnPointerUp(const eng::PointerEventData&) {
    release();
}

void chr_joystick::OnDisable() {
    if (pressed_) release();
}

float chr_joystick::width() const {
    const eng::RectTransform* rect = eng::component_of<eng::RectTransform>(bgimg);
    return rect ? rect->rect().w : 0;
}

void chr_joystick::follow(const eng::PointerEventData& e) {
    const eng::RectTransform* rect = eng::component_of<eng::RectTransform>(bgimg);
    const std::optional<eng::Vec2> local = rect ? rect->screen_to_local(e.screen) : std::nullopt;
    const float w = width();
    // With no local point or no width, the last push and knob place are kept.
    if (!local || w <= 0) return;
    // Only x moves, so the vector's length is |x|.
    const float x = 2 * (local->x / w) + 1;
    // On a stick 300 wide, a pointer 75 left of the right edge has a local x of -75, giving 2 *
    // -0.25 + 1 = 0.5. A drag past either edge is held at -1 or 1.
    inputvector = {std::fabs(x) > 1 ? std::copysign(1.0f, x) : x, 0, 0};
    // The knob travels at most a third of the width: 0.5 on a stick 300 wide puts it at 50.
    place_knob(inputvector.x * w / 3);
}

void chr_joystick::release() {
    pressed_ = false;
    stop_walking();
    // Otherwise Horizontal() would go on giving the last push.
    inputvector = {};
    place_knob(0);
}

void chr_joystick::stop_walking() {
    if (const Registry& r = registry_.get(); r.complete) r.world->chr_movestats = 0;
}

void chr_joystick::place_knob(float x) {
    if (eng::RectTransform* knob = eng::component_of<eng::RectTransform>(joystickimg))
        knob->anchoredPosition = {x, 0};
}

}  // namespace game
