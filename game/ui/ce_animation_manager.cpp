/*
 * Moves widgets by tweening their anchoredPosition, with distances taken from the root canvas so
 * that they fit its present width. The tweens belong to the widget's own scene; the manager holds
 * no state of its own.
 */
#include "game/ui/ce_animation_manager.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

namespace {

eng::Ref<CEAnimationManager> instance;

// Returns 0 without a canvas, which leaves the slide no horizontal distance.
float canvas_width(const eng::RectTransform& ui) {
    const eng::Canvas* canvas = eng::root_canvas(ui.object());
    return canvas ? canvas->size().x : 0;
}

void slide(eng::RectTransform& ui, eng::Vec2 end, eng::Ease ease) {
    eng::RectTransform* rect = &ui;
    eng::TweenSettings s;
    s.ease = ease;
    eng::Tweens& tweens = ui.scene().tweens();
    // Ends the tweens already running on the object, so that two slides do not write the same
    // position.
    tweens.cancel(ui.object());
    tweens.to(
        ui.object(), [rect] { return rect->anchoredPosition; },
        [rect](eng::Vec2 p) { rect->anchoredPosition = p; }, end, CEAnimationManager::kSeconds, s);
}

}  // namespace

ENG_DESCRIBE(CEAnimationManager, eng::Component) {}

CEAnimationManager* CEAnimationManager::Instance() {
    // Once the reference is empty, the next call makes a new manager in the current scene.
    if (instance) return instance.get();
    eng::Engine* engine = eng::Engine::current();
    eng::Scene* scene = engine ? engine->scene() : nullptr;
    if (!scene) return nullptr;
    instance = scene->CreateObject("CEAnimationManager").AddComponent<CEAnimationManager>();
    return instance.get();
}

void CEAnimationManager::MoveInUI(eng::RectTransform& ui) {
    // On a canvas 1000 wide the widget jumps to -1500 and slides to 0.
    ui.anchoredPosition = {-kWidths * canvas_width(ui), 0};
    slide(ui, {0, 0}, eng::Ease::OutBack);
}

// Starts from where the widget stands, so hiding during the entrance does not make it jump.
void CEAnimationManager::MoveOutUI(eng::RectTransform& ui) {
    slide(ui, {kWidths * canvas_width(ui), 0}, eng::Ease::InBack);
}

}  // namespace game
