#pragma once
// The on-screen stick: a horizontal slider whose background's reference point is on its
// right edge, so the pointer's place across it reads -1 at the left edge and +1 at the
// right. Without a finger on it, the keyboard's axis speaks instead.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Image;
}

namespace game {

class chr_joystick : public eng::Component, public eng::PointerHandler {
    ENG_COMPONENT(chr_joystick)
public:
    eng::Ref<eng::Image> bgimg;        ///< the stick's own background, taken at creation
    eng::Ref<eng::Image> joystickimg;  ///< the knob, its first child, taken at creation
    eng::Vec3 inputvector;             ///< only x is ever non-zero

    /// -1 … 1: the stick while it is pushed, else the keyboard's horizontal axis.
    float Horizontal() const;

    void Awake() override;
    /// The keys are the desktop's second stick: letting go of them ends the walking look,
    /// as letting go of the stick does.
    void Update() override;
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnPointerDrag(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override;
    /// Hidden mid-press, it gets no pointer-up: let go here instead.
    void OnDisable() override;

private:
    void follow(const eng::PointerEventData& e);
    void release();
    void place_knob(float x);
    void stop_walking();  ///< the world stops counting him as walking
    float width() const;
    /// The keyboard's horizontal axis, or 0 while a screen covers the stick.
    float key_axis() const;

    bool pressed_ = false;
    float last_axis_ = 0;  ///< the keyboard's axis in the last frame
    RegistryLink registry_{"chr_joystick", {Entry::world}};
};

}  // namespace game
