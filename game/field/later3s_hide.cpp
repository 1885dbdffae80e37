/*
 * Holds a close button back for 3 seconds, counted afresh each time the component is enabled,
 * unless watchBackHomeAd shows it at once.
 */
#include "game/field/later3s_hide.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "game/core/world_stats.hpp"

namespace game {

namespace {

constexpr float hidden_for = 3;

}  // namespace

ENG_DESCRIBE(Later3sHide, eng::Component) {
    t.field("timer", &Later3sHide::timer);
    t.field("closeBtn", &Later3sHide::closeBtn);
}

void Later3sHide::OnEnable() {
    timer = 0;
    if (closeBtn) closeBtn->SetActive(world_stats::watchBackHomeAd);
}

void Later3sHide::Update() {
    timer += engine().time().delta_time();
    // Testing active_self limits the call to frames where the button is still off.
    if (timer >= hidden_for && closeBtn && !closeBtn->active_self()) closeBtn->SetActive(true);
}

}  // namespace game
