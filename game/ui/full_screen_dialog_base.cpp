/*
 * Runs the showing, hiding and keyboard input of a dialog. Init must come first, because Show and
 * Hide use the window's group without checking it. Show sets m_IsShow at once, while Hide leaves
 * it set until window_gone, which both the animated and the immediate paths reach. The tweens are
 * tied to the background's object and to the window, so cancelling by object stops a running fade
 * before the opposite one starts. CheckInput, called every frame, feeds the back key, focus steps
 * and text to the overridable methods.
 */
#include "game/ui/full_screen_dialog_base.hpp"

#include <algorithm>

#include "engine/anim/tweens.hpp"
#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game {

namespace {

/// Every tween of a dialog runs on unscaled time: it plays while the game is paused.
eng::TweenSettings unscaled(float delay, std::function<void()> on_complete = {}) {
    eng::TweenSettings s;
    s.delay = delay;
    s.unscaled = true;
    s.on_complete = std::move(on_complete);
    return s;
}

}  // namespace

ENG_DESCRIBE(FullScreenDialogBase, eng::Component) {
    t.field("fadeTime", &FullScreenDialogBase::fadeTime);
    t.field("animateTime", &FullScreenDialogBase::animateTime);
    t.field("offset", &FullScreenDialogBase::offset);
    t.field("background", &FullScreenDialogBase::background);
    t.field("window", &FullScreenDialogBase::window);
    t.field("windowGroup", &FullScreenDialogBase::windowGroup);
    t.field("windowRect", &FullScreenDialogBase::windowRect);
    t.field("inputList", &FullScreenDialogBase::inputList);
    t.field("focusedInput", &FullScreenDialogBase::focusedInput);
    t.field("useAnimation", &FullScreenDialogBase::useAnimation);
    t.field("useOffsetAnimation", &FullScreenDialogBase::useOffsetAnimation);
    t.field("showWithPause", &FullScreenDialogBase::showWithPause);
    t.field("isAnimating", &FullScreenDialogBase::isAnimating);
    t.field("m_ESCEnable", &FullScreenDialogBase::m_ESCEnable);
    t.field("backgroundImage", &FullScreenDialogBase::backgroundImage);
    t.field("isShow", &FullScreenDialogBase::m_IsShow);
    // The cast picks the overload without arguments; Show and Hide each have two.
    t.op("Show", static_cast<void (FullScreenDialogBase::*)()>(&FullScreenDialogBase::Show));
    t.op("Hide", static_cast<void (FullScreenDialogBase::*)()>(&FullScreenDialogBase::Hide));
    t.op("ChangeActiveInput", &FullScreenDialogBase::ChangeActiveInput);
    t.op("Confirm", &FullScreenDialogBase::Confirm);
    t.op("Cancel", &FullScreenDialogBase::Cancel);
}

// The times and offset are overwritten here, so values set on the fields before creation do not
// last; a derived dialog has to set its own afterwards.
void FullScreenDialogBase::Init() {
    fadeTime = DEFAULT_TWEEN_DURATION;
    animateTime = DEFAULT_TWEEN_DURATION;
    offset = DEFAULT_OFFSET;
    if (background) background->object().SetActive(false);
    if (!window) return;
    windowGroup = window->GetComponent<eng::CanvasGroup>();
    // This guarantees a group whenever there is a window, which Show and Hide rely on.
    if (!windowGroup) windowGroup = window->AddComponent<eng::CanvasGroup>();
    windowRect = window->GetComponent<eng::RectTransform>();
    window->SetActive(false);
    windowGroup->blocksRaycasts = false;
}

void FullScreenDialogBase::Show(float delay) {
    if (showWithPause) engine().time().time_scale = 0;
    eng::Tweens& tweens = scene().tweens();
    if (background) {
        eng::Object& layer = background->object();
        tweens.cancel(layer);
        layer.SetActive(true);
        background->alpha = 0;
        tweens.fade(layer, 1, fadeTime, unscaled(delay));
    }
    m_IsShow = true;
    focusedInput = inputList.empty() ? nullptr : inputList.front();
    if (!window) return;
    window->SetActive(true);
    windowGroup->alpha = 0;
    // Without animation the window appears at once, whatever the delay; only the background still
    // waits for it.
    if (!useAnimation) {
        windowGroup->alpha = 1;
        windowGroup->blocksRaycasts = true;
        return;
    }
    tweens.cancel(*window);
    isAnimating = true;
    if (useOffsetAnimation && windowRect) {
        eng::RectTransform* rect = windowRect.get();
        // The slide starts at the offset, -20 by default, and ends at x 0.
        rect->anchoredPosition = {offset, 0};
        tweens.to(
            *window, [rect] { return rect->anchoredPosition; },
            [rect](eng::Vec2 p) { rect->anchoredPosition = p; }, eng::Vec2{0, 0}, animateTime,
            unscaled(delay));
    }
    // The window accepts touches only once it has fully faded in. The dialog may be gone by then,
    // so the callback holds a Ref and tests it.
    tweens.fade(*window, 1, animateTime, unscaled(delay, [self = eng::Ref(this)] {
        if (!self) return;
        if (self->windowGroup) self->windowGroup->blocksRaycasts = true;
        self->isAnimating = false;
    }));
}

void FullScreenDialogBase::Hide() {
    // The null action becomes an empty function, which window_gone skips.
    if (m_IsShow) Hide(nullptr);
}

void FullScreenDialogBase::Hide(std::function<void()> action) {
    eng::Tweens& tweens = scene().tweens();
    if (background) {
        eng::Object& layer = background->object();
        tweens.cancel(layer);
        background->alpha = 1;
        tweens.fade(layer, 0, fadeTime, unscaled(0, [&layer] { layer.SetActive(false); }));
    }
    if (!window) {
        window_gone(action);
        return;
    }
    // Touches stop as the hiding begins, so a fading window cannot be pressed.
    windowGroup->blocksRaycasts = false;
    if (!useAnimation) {
        windowGroup->alpha = 0;
        window_gone(action);
        return;
    }
    tweens.cancel(*window);
    isAnimating = true;
    if (useOffsetAnimation && windowRect) {
        eng::RectTransform* rect = windowRect.get();
        tweens.to(
            *window, [rect] { return rect->anchoredPosition; },
            [rect](eng::Vec2 p) { rect->anchoredPosition = p; }, eng::Vec2{offset, 0}, animateTime,
            unscaled(0));
    }
    tweens.fade(*window, 0, animateTime,
                unscaled(0, [self = eng::Ref(this), action = std::move(action)] {
                    if (self) self->window_gone(action);
                }));
}

// The action runs last, so it may show the dialog again: run earlier, its m_IsShow and paused time
// would be overwritten by the lines above it.
void FullScreenDialogBase::window_gone(const std::function<void()>& action) {
    if (window) window->SetActive(false);
    m_IsShow = false;
    isAnimating = false;
    if (showWithPause) engine().time().time_scale = 1;
    if (action) action();
}

void FullScreenDialogBase::CheckInput() {
    if (!m_IsShow) return;
    const eng::Input& input = engine().input();
    if (m_ESCEnable && input.back_pressed()) Cancel();
    if (inputList.empty()) return;
    // A positive step count walks forwards and a negative one backwards, so at most one of the two
    // loops runs. Focus moves before the text is handled, so what is typed in the same frame goes
    // to the newly focused field.
    for (int step = input.focus_step(); step > 0; --step) ChangeActiveInput();
    for (int step = input.focus_step(); step < 0; ++step) ChangePreviousInput();
    if (!input.typed().empty()) Type(input.typed());
    for (int i = 0; i < input.erased(); ++i) Erase();
}

size_t FullScreenDialogBase::focused_index() const {
    const auto focused = std::find_if(inputList.begin(), inputList.end(), [this](const auto& f) {
        // Without the null test, an empty focus would match an empty entry in the list.
        return focusedInput && f.get() == focusedInput.get();
    });
    return static_cast<size_t>(focused - inputList.begin());
}

void FullScreenDialogBase::ChangeActiveInput() {
    if (inputList.empty()) return;
    const size_t focused = focused_index();
    // With three fields, focus on index 2 goes to 3 % 3 = 0. No focus gives index 3, which needs
    // its own case: (3 + 1) % 3 would land on the second field.
    focusedInput = inputList[focused == inputList.size() ? 0 : (focused + 1) % inputList.size()];
}

void FullScreenDialogBase::ChangePreviousInput() {
    if (inputList.empty()) return;
    const size_t focused = focused_index();
    // With three fields, index 0 is treated as 3 and goes to 2, index 1 goes to 0, and no focus,
    // already 3, also goes to 2.
    focusedInput = inputList[(focused == 0 ? inputList.size() : focused) - 1];
}

void FullScreenDialogBase::Type(const std::string& text) {
    if (eng::Text* field = eng::component_of<eng::Text>(focusedInput)) field->text += text;
}

void FullScreenDialogBase::Erase() {
    eng::Text* field = eng::component_of<eng::Text>(focusedInput);
    // An empty text must leave here, as the size minus one below would wrap around.
    if (!field || field->text.empty()) return;
    std::string& text = field->text;
    // One character, however many bytes it takes in UTF-8.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // Continuation bytes have the form 10xxxxxx, and the loop steps back over them to the lead
    // byte. For "aé", bytes 61 C3 A9, it moves from index 2 to 1, and the erase leaves "a".
    text.erase(end);
}

}  // namespace game
