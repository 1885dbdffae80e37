// Device events into the engine's input: keys to the axis, action and back key; the mouse
// and fingers to pointer events in drawable pixels.
#include <gtest/gtest.h>

#include "engine/sdl/input_devices.hpp"

namespace eng::sdl {
namespace {

// Builds a key event with just the type, scancode and repeat flag set; everything else is zero,
// including the keycode, so the cases identify keys by position.
SDL_Event key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// The parameter which is the button, while SDL's own field of that name is the device and is
// filled from mouse. The state field stays 0, so a press and a release differ only in their type.
SDL_Event button(int x, int y, bool down, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button = {e.type, 0, 0, mouse, which, 0, 1, 0, x, y};
    return e;
}

// Here buttons is a mask of the buttons held, such as SDL_BUTTON_LMASK, not a button number as in
// button(). The relative movement is left at 0.
SDL_Event motion(int x, int y, Uint32 buttons, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion = {e.type, 0, 0, mouse, buttons, x, y, 0, 0};
    return e;
}

// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 instead of
// counting points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event focus_lost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

using Phase = PointerEvent::Phase;

// The defaults describe a frame without input, so a case names only what should differ and {}
// means that nothing may come through.
struct Expected {
    float axis = 0;
    bool held = false, pressed = false, back = false;
    std::vector<PointerEvent> pointers = {};
};

struct InputCase {
    const char* name;
    std::vector<SDL_Event> events;
    Expected expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

// A window of 100 x 50 points drawn at 200 x 100 pixels.
constexpr PointerSpace space{2, 2, 200, 100};

// Mouse positions are scaled by 2, so (10, 20) becomes (20, 40). Finger positions are multiplied
// by the drawable size, so (0.25, 1) becomes (50, 100). The mouse is pointer 0 and fingers count
// from 1.
const InputCase input_cases[] = {
    {"left arrow", {key(SDL_SCANCODE_LEFT, true)}, {.axis = -1}},
    {"D", {key(SDL_SCANCODE_D, true)}, {.axis = 1}},
    {"left and right cancel", {key(SDL_SCANCODE_A, true), key(SDL_SCANCODE_RIGHT, true)}, {}},
    {"released", {key(SDL_SCANCODE_LEFT, true), key(SDL_SCANCODE_LEFT, false)}, {}},
    {"space held", {key(SDL_SCANCODE_SPACE, true)}, {.held = true, .pressed = true}},
    {"J tapped within a frame",
     {key(SDL_SCANCODE_J, true), key(SDL_SCANCODE_J, false)},
     {.pressed = true}},
    {"escape", {key(SDL_SCANCODE_ESCAPE, true)}, {.back = true}},
    {"a repeated escape is not a new press", {key(SDL_SCANCODE_ESCAPE, true, true)}, {}},
    {"focus lost releases keys", {key(SDL_SCANCODE_LEFT, true), focus_lost()}, {}},
    {"mouse press and release in pixels",
     {button(10, 20, true), button(11, 21, false)},
     {.pointers = {{Phase::Down, {20, 40}, 0}, {Phase::Up, {22, 42}, 0}}}},
    {"mouse drag with the button held",
     {motion(5, 5, SDL_BUTTON_LMASK), motion(6, 6, 0)},
     {.pointers = {{Phase::Drag, {10, 10}, 0}}}},
    {"other buttons ignored", {button(10, 20, true, SDL_BUTTON_RIGHT)}, {}},
    {"mouse copies of touches ignored",
     {button(10, 20, true, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
      motion(5, 5, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID)},
     {}},
    {"fingers in drawable pixels, numbered from 1",
     {finger(SDL_FINGERDOWN, 70, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 71, 0.25f, 1),
      finger(SDL_FINGERMOTION, 70, 0.75f, 0.5f)},
     {.pointers = {{Phase::Down, {100, 50}, 1},
                   {Phase::Down, {50, 100}, 2},
                   {Phase::Drag, {150, 50}, 1}}}},
    {"a lifted finger frees its number",
     {finger(SDL_FINGERDOWN, 70, 0, 0), finger(SDL_FINGERUP, 70, 0, 0),
      finger(SDL_FINGERDOWN, 72, 0, 0)},
     {.pointers = {{Phase::Down, {0, 0}, 1}, {Phase::Up, {0, 0}, 1}, {Phase::Down, {0, 0}, 1}}}},
    {"an unknown finger's motion ignored", {finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f)}, {}},
};

class InputTranslation : public ::testing::TestWithParam<InputCase> {};

// All events of a case go in before a single update and without end_frame, so they belong to one
// frame. That is why a quick tap is expected as pressed but not held.
TEST_P(InputTranslation, GivesTheExpectedInput) {
    InputDevices devices;
    Input input;
    for (const SDL_Event& e : GetParam().events) devices.handle(e, input, space);
    devices.update(input);
    const Expected& x = GetParam().expected;
    // Exact comparison of floats works here because the axis values and fractions such as 0.25 and
    // 0.75 are exact in binary.
    EXPECT_EQ(input.axis(), x.axis);
    EXPECT_EQ(input.action_held(), x.held);
    EXPECT_EQ(input.action_pressed(), x.pressed);
    EXPECT_EQ(input.back_pressed(), x.back);
    // An assertion rather than an expectation: with fewer events than expected, the loop below
    // would index past the end.
    ASSERT_EQ(input.pointer_events().size(), x.pointers.size());
    for (size_t i = 0; i < x.pointers.size(); ++i) {
        const PointerEvent& seen = input.pointer_events()[i];
        EXPECT_EQ(seen.phase, x.pointers[i].phase) << i;
        EXPECT_EQ(seen.screen, x.pointers[i].screen) << i;
        EXPECT_EQ(seen.id, x.pointers[i].id) << i;
    }
}

// The cases are numbered by their place in the table, so inserting one in the middle shifts the
// test names after it.
INSTANTIATE_TEST_SUITE_P(Cases, InputTranslation, ::testing::ValuesIn(input_cases));

TEST(InputAcrossFrames, AHeldActionIsPressedOnlyInItsFirstFrame) {
    InputDevices devices;
    Input input;
    devices.handle(key(SDL_SCANCODE_SPACE, true), input, space);
    devices.update(input);
    EXPECT_TRUE(input.action_pressed());
    input.end_frame();
    // The repeat flag is set, as SDL does while a key stays down; it must not count as a second
    // press after end_frame.
    devices.handle(key(SDL_SCANCODE_SPACE, true, true), input, space);
    devices.update(input);
    EXPECT_TRUE(input.action_held());
    EXPECT_FALSE(input.action_pressed());
}

}  // namespace
}  // namespace eng::sdl
