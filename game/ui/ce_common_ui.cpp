/*
 * Runs a panel's opening and closing as timed coroutines, with the overlay fading by tween and the
 * content moved by CEAnimationManager. Show and Hide each stop the coroutines first, so the last
 * request wins, and triggerActions hears the stages as they pass.
 */
#include "game/ui/ce_common_ui.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/ce_animation_manager.hpp"

namespace game {

ENG_DESCRIBE(CECommonUI, eng::Component) {
    t.field("blackoverlay", &CECommonUI::blackoverlay);
    t.field("mainUIRoot", &CECommonUI::mainUIRoot);
    t.op("Show", &CECommonUI::Show);
    t.op("Hide", &CECommonUI::Hide);
    t.op("BackButtonTapped", &CECommonUI::BackButtonTapped);
    t.op("TriggerEvent", &CECommonUI::TriggerEvent);
}

void CECommonUI::TriggerEvent(const std::string& eve) {
    if (triggerActions) triggerActions(*this, eve);
}

void CECommonUI::fade_overlay(float to) {
    if (!blackoverlay) return;
    eng::Image* overlay = blackoverlay.get();
    // The new fade starts from the alpha reached so far, so a reversed fade does not jump.
    scene().tweens().cancel(overlay->object());
    scene().tweens().to(
        overlay->object(), [overlay] { return overlay->color.a; },
        [overlay](float a) { overlay->color.a = a; }, to, 0.5f);
}

void CECommonUI::Show() {
    // Stops a pending close, which would otherwise switch the reopened panel off.
    StopAllCoroutines();
    object().SetActive(true);
    TriggerEvent(BEFORE_SHOW);
    // Keeps the content out of sight for the 0.3 s before its slide begins.
    if (mainUIRoot) mainUIRoot->object().SetActive(false);
    if (blackoverlay) blackoverlay->color.a = 0;
    fade_overlay(0.5f);
    StartCoroutine("show_content", show_content());
}

eng::Routine CECommonUI::show_content() {
    co_await eng::wait(0.3);
    if (mainUIRoot) {
        mainUIRoot->object().SetActive(true);
        if (CEAnimationManager* slides = CEAnimationManager::Instance())
            slides->MoveInUI(*mainUIRoot);
    }
    TriggerEvent(AFTER_SHOW);
}

void CECommonUI::Hide() {
    // Hiding an inactive panel does nothing and sends no events.
    if (!active()) return;
    StopAllCoroutines();
    TriggerEvent(BEFORE_HIDE);
    if (mainUIRoot)
        if (CEAnimationManager* slides = CEAnimationManager::Instance())
            slides->MoveOutUI(*mainUIRoot);
    StartCoroutine("close", close());
}

eng::Routine CECommonUI::close() {
    co_await eng::wait(0.3);
    fade_overlay(0);
    // Matches the 0.5 s fade, so the panel goes inactive about 0.8 s after Hide, and AFTER_HIDE
    // follows.
    co_await eng::wait(0.5);
    object().SetActive(false);
    TriggerEvent(AFTER_HIDE);
}

}  // namespace game
