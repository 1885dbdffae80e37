#pragma once
// What the hero's tests share: a started new game with every screen closed, the hero at
// hand, put where a test wants him, walked by the keyboard's axis or the on-screen stick.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "game/field/chr_joystick.hpp"
#include "game/field/player.hpp"
#include "tests/game/screens_support.hpp"

namespace game::test {

/// World x of the middle of each area's strip (tools/town/make_town.py).
inline float area_x(int area) {
    if (area == 22) return 0;
    if (area == 20 || area == 21) return 100.0f * static_cast<float>(area - 19);
    return 300.0f + 100.0f * static_cast<float>(area);
}

class FieldTest : public ScreensTest {
protected:
    player& hero() { return run.find<player>(); }
    eng::Object& body() { return *hero().player_object_one; }
    eng::Rigidbody2D& rb() { return *hero().rb2d; }
    chr_joystick& stick() { return run.find<chr_joystick>(); }

    eng::Object& at(const std::string& path) {
        eng::Object* o = run.engine().scene()->Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    /// Puts him on the floor at world x, at rest, and lets the contacts of his new place
    /// arrive (a step moves the body, the next delivers).
    void stand_at_x(float x) {
        body().localPosition.x = x;
        rb().velocity = {};
        run.frames(2);
    }
    void stand_at(const std::string& path) { stand_at_x(at(path).position().x); }
    /// In the street between Doc Hazel and the store, where no zone reaches.
    void stand_clear() { stand_at_x(area_x(20) + 5.6f); }

    void hold(float axis) { run.engine().input().set_axis(axis); }
    void seconds(double s) { run.frames(static_cast<int>(s * 60 + 0.5)); }

    /// A pointer event at `x` across the widget, as a finger gives it.
    void pointer(const std::string& path, eng::PointerEvent::Phase phase, float x = 0.5f) {
        if (auto refused = run.engine().events().pointer(at(path), phase, x))
            throw std::runtime_error(*refused);
    }
    void press_action() { pointer("/HUD/Action", eng::PointerEvent::Phase::Down); }
    void release_action() { pointer("/HUD/Action", eng::PointerEvent::Phase::Up); }

    std::string picture(const std::string& widget) {
        return at(widget).GetComponent<eng::Image>()->sprite.name;
    }
    std::string action_icon() { return picture("/HUD/Action/Icon"); }
};

}  // namespace game::test
