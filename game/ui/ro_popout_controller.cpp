/*
 * Copies a window template into the current scene, fills it through Setup and either shows it at
 * once or queues it behind the window on screen. The static isShowingPopout and pendingPopouts
 * carry that decision between windows: Show sets the flag, finish_dismiss clears it, and a
 * coroutine in each waiting window checks both once a frame. A button tap runs the caller's action
 * and then, if so configured, Dismiss, which slides the body out and leaves the rest to
 * finish_dismiss. Awake has to record the resting position before Show moves the body, because
 * both slides use it.
 */
#include "game/ui/ro_popout_controller.hpp"

#include <algorithm>

#include "engine/anim/tweens.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game {

namespace {

constexpr const char* kMessageTemplate = "Windows/PopoutMessage";
constexpr const char* kConfirmTemplate = "Windows/PopoutConfirm";
// Horizontal offset of the body when off screen. It is an absolute anchored x, not a distance from
// the resting place: windows enter from x = -800 and leave towards x = 800.
constexpr float kSlide = 800;

// Tween settings that ignore the game's time scale, so a window still moves while the game is
// paused.
eng::TweenSettings real_time(eng::Ease ease = eng::Ease::OutQuad) {
    eng::TweenSettings s;
    s.ease = ease;
    s.unscaled = true;
    return s;
}

/// Characters, not bytes: a Chinese message is as long as it reads.
size_t characters(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), which leaves one
    // per code point: a Chinese character stored in three bytes adds 1, not 3.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Covers both an empty reference and an object already marked destroyed that can still be reached.
bool gone(const eng::Ref<ROPopoutController>& w) {
    return !w || w->object().destroyed();
}

/// The class-wide template in `slot`, fetched on first use.
const eng::Object* cached(eng::Ref<const eng::Object>& slot, const std::string& path) {
    // A filled slot is returned without looking at `path`, so the path matters only on the first
    // successful fetch. A failed fetch leaves the slot empty and the next call tries again.
    if (slot) return slot.get();
    eng::Engine* engine = eng::Engine::current();
    if (!engine) return nullptr;
    eng::log_info("loading popout file {}", path);
    slot = engine->template_object(path);
    return slot.get();
}

// Gives null without a template, an engine or a scene, and also when the copy lacks the component;
// the Create functions pass that null on to their callers.
ROPopoutController* copy_of(const eng::Object* tpl, const std::string& path) {
    eng::Engine* engine = eng::Engine::current();
    if (!tpl || !engine || !engine->scene()) return nullptr;
    eng::log_info("loading file {}", path);
    eng::Object& copy = engine->scene()->Instantiate(*tpl, nullptr);
    auto* window = copy.GetComponent<ROPopoutController>();
    if (!window) {
        eng::log_error("{} has no ROPopoutController", path);
        // The copy is already in the scene here, so it is removed rather than left behind with
        // nothing to control it.
        engine->scene()->Destroy(copy);
    }
    return window;
}

}  // namespace

// Names and numbers mirror the enumerators, spelling included, so a change to the enum has to be
// made here too.
std::vector<std::pair<std::string, int>> enum_names(PopoutWindowAlertType) {
    return {{"MessageDismissWithDelay", 0}, {"ConfrimMessage", 1}, {"ConfrimOrCancel", 2}};
}

std::vector<std::pair<std::string, int>> enum_names(PopoutWindowAlertActionType) {
    return {{"OnDismiss", 0}, {"OnConfirm", 1}, {"OnCancel", 2}};
}

// Starts as the confirm template, so until it is reassigned both alert styles load the same path.
std::string ROPopoutController::popoutTemplateName = kConfirmTemplate;
std::vector<eng::Ref<ROPopoutController>> ROPopoutController::pendingPopouts;
bool ROPopoutController::isShowingPopout = false;
// One slot per way of choosing a template: popout1 for popoutTemplateName, popout2 for style
// "con", popoutMessage for message windows.
eng::Ref<const eng::Object> ROPopoutController::popout1;
eng::Ref<const eng::Object> ROPopoutController::popout2;
eng::Ref<const eng::Object> ROPopoutController::popoutMessage;

// rest_ and _action are not listed: the first is read from the body in Awake, the second arrives
// through Setup.
ENG_DESCRIBE(ROPopoutController, eng::Component) {
    using C = ROPopoutController;
    t.field("rootCanvas", &C::rootCanvas);
    t.field("alertWindow", &C::alertWindow);
    t.field("blackLayer", &C::blackLayer);
    t.field("titleText", &C::titleText);
    t.field("messageText", &C::messageText);
    t.field("confirmButton", &C::confirmButton);
    t.field("cancelButton", &C::cancelButton);
    t.field("okayButton", &C::okayButton);
    t.field("dismissAfterTapButton", &C::dismissAfterTapButton);
    t.field("preventMultipleTaps", &C::preventMultipleTaps);
    t.field("deactiveWhenDismiss", &C::deactiveWhenDismiss);
    t.field("autoResizeText", &C::autoResizeText);
    t.field("_title", &C::_title);
    t.field("_message", &C::_message);
    t.field("_type", &C::_type);
    t.field("_isDoingAction", &C::_isDoingAction);
    t.op("Show", &C::Show);
    t.op("Dismiss", &C::Dismiss);
    t.op("ConfirmTapped", &C::ConfirmTapped);
    t.op("CancelTapped", &C::CancelTapped);
    t.op("ButtonTappedWithAction", &C::ButtonTappedWithAction);
    t.op("OnGameControllerLostFocus", &C::OnGameControllerLostFocus);
}

ROPopoutController* ROPopoutController::CreatePopoutMessage(const std::string& message,
                                                            Action action) {
    ROPopoutController* w = copy_of(cached(popoutMessage, kMessageTemplate), kMessageTemplate);
    if (!w) return nullptr;
    w->Setup("", message, PopoutWindowAlertType::MessageDismissWithDelay, std::move(action));
    // When Setup shows the window at once, Show raises the flag, so it can only be lowered after
    // Setup; otherwise the next popout would wait for this message to go.
    isShowingPopout = false;
    return w;
}

ROPopoutController* ROPopoutController::CreatePopoutAlert(const std::string& title,
                                                          const std::string& message,
                                                          PopoutWindowAlertType type, Action action,
                                                          const std::string& style) {
    const bool con = style == "con";
    const std::string path = con ? kConfirmTemplate : popoutTemplateName;
    ROPopoutController* w = copy_of(cached(con ? popout2 : popout1, path), path);
    if (w) w->Setup(title, message, type, std::move(action));
    return w;
}

ROPopoutController* ROPopoutController::CreatePopoutAlertByFile(const std::string& title,
                                                                const std::string& message,
                                                                PopoutWindowAlertType type,
                                                                Action action,
                                                                const std::string& file) {
    eng::Engine* engine = eng::Engine::current();
    ROPopoutController* w = copy_of(engine ? engine->template_object(file) : nullptr, file);
    if (w) w->Setup(title, message, type, std::move(action));
    return w;
}

ROPopoutController::~ROPopoutController() {
    // A window that goes away while on screen must not hold back the others.
    const bool queued = std::any_of(pendingPopouts.begin(), pendingPopouts.end(),
                                    [this](const auto& w) { return w.get() == this; });
    // A window still in the queue leaves the flag alone, since it describes the window on screen.
    if (!queued) isShowingPopout = false;
}

void ROPopoutController::Awake() {
    if (alertWindow)
        if (const auto* rect = alertWindow->GetComponent<eng::RectTransform>())
            rest_ = rect->anchoredPosition;
}

float ROPopoutController::message_seconds(const std::string& message) {
    // Forty characters give 40 / 40 × 2 + 0.6 = 2.6 seconds; an empty message still gets 0.6.
    return static_cast<float>(characters(message)) / 40.f * 2.f + 0.6f;
}

void ROPopoutController::Setup(const std::string& title, const std::string& message,
                               PopoutWindowAlertType type, Action action) {
    _title = title;
    _message = message;
    _type = type;
    _action = std::move(action);
    if (messageText) {
        if (autoResizeText) {
            const size_t n = characters(message);
            // The tests run from the lowest limit up and the last match wins: 70 characters set
            // 20, then 16. Up to 50 characters keep the size the template came with.
            if (n > 50) messageText->fontSize = 20;
            if (n > 65) messageText->fontSize = 16;
            if (n > 80) messageText->fontSize = 13;
        }
        messageText->text = message;
    }
    if (titleText) titleText->text = title;
    // The texts are filled in before this choice, so a window that waits needs nothing more than
    // Show when its turn comes.
    if (!isShowingPopout) {
        Show();
        return;
    }
    if (rootCanvas) rootCanvas->SetActive(false);
    pendingPopouts.emplace_back(this);
    StartCoroutine("wait_for_turn", wait_for_turn());
}

// Runs in each queued window and lets it through when nothing is showing and it is at the front.
// An empty queue also lets it through, so a window does not wait forever if the list was emptied
// elsewhere.
eng::Routine ROPopoutController::wait_for_turn() {
    for (;;) {
        co_await eng::next_frame();
        if (!isShowingPopout && (pendingPopouts.empty() || pendingPopouts.front().get() == this)) {
            // Leaving the queue comes before Show: the next window moves to the front, and the
            // destructor then counts this one as shown.
            std::erase_if(pendingPopouts, [this](const auto& w) { return w.get() == this; });
            Show();
            co_return;
        }
        // A destroyed window at the front can never take its turn, and those behind it would wait
        // for good unless it is dropped.
        if (!pendingPopouts.empty() && gone(pendingPopouts.front())) {
            isShowingPopout = false;
            std::erase_if(pendingPopouts, gone);
        }
    }
}

void ROPopoutController::Show() {
    if (rootCanvas) rootCanvas->SetActive(true);
    // Message windows get no buttons, ConfrimMessage only the okay button, and the remaining type
    // the confirm and cancel pair.
    const bool message = _type == PopoutWindowAlertType::MessageDismissWithDelay;
    const bool confirm_only = _type == PopoutWindowAlertType::ConfrimMessage;
    if (okayButton) okayButton->object().SetActive(confirm_only);
    if (confirmButton) confirmButton->object().SetActive(!message && !confirm_only);
    if (cancelButton) cancelButton->object().SetActive(!message && !confirm_only);
    isShowingPopout = true;
    eng::Tweens& tweens = scene().tweens();
    if (blackLayer) {
        eng::Image* layer = blackLayer.get();
        // Tweens left from an earlier showing are cancelled first, or they would go on writing the
        // same colour. The layer then darkens from clear to 0.6 opacity in 0.2 seconds.
        tweens.cancel(layer->object());
        layer->color = {0, 0, 0, 0};
        tweens.to(
            layer->object(), [layer] { return layer->color.a; },
            [layer](float a) { layer->color.a = a; }, 0.6f, 0.2f, real_time());
    }
    if (alertWindow) {
        eng::CanvasGroup* body = alertWindow.get();
        // One cancel comes before both the fade and the slide. They belong to the same object, so
        // a cancel placed between them would stop the fade just started.
        tweens.cancel(body->object());
        body->alpha = 0;
        tweens.to(
            body->object(), [body] { return body->alpha; }, [body](float a) { body->alpha = a; },
            1.f, 0.3f, real_time());
        if (auto* rect = body->GetComponent<eng::RectTransform>()) {
            rect->anchoredPosition = {-kSlide, rest_.y};
            tweens.to(
                body->object(), [rect] { return rect->anchoredPosition; },
                [rect](eng::Vec2 p) { rect->anchoredPosition = p; }, rest_, 0.4f,
                real_time(eng::Ease::OutBack));
        }
    }
    // The countdown starts on showing, not on creation, so time spent in the queue does not
    // shorten the reading time.
    if (message) StartCoroutine("dismiss_after", dismiss_after(message_seconds(_message)));
}

eng::Routine ROPopoutController::dismiss_after(float seconds) {
    co_await eng::wait_real(seconds);
    Dismiss();
}

void ROPopoutController::Dismiss() {
    // Stops the countdown of a message window dismissed early, which would otherwise call Dismiss
    // a second time.
    StopCoroutine("dismiss_after");
    if (alertWindow) {
        eng::CanvasGroup* body = alertWindow.get();
        if (auto* rect = body->GetComponent<eng::RectTransform>()) {
            eng::Tweens& tweens = scene().tweens();
            tweens.cancel(body->object());
            // The cancel may have cut the entrance short, so the body is put in its finished
            // state, opaque and at rest, before it slides out.
            body->alpha = 1;
            rect->anchoredPosition = rest_;
            tweens.to(
                body->object(), [rect] { return rect->anchoredPosition; },
                [rect](eng::Vec2 p) { rect->anchoredPosition = p; }, eng::Vec2{kSlide, rest_.y},
                0.4f, real_time(eng::Ease::InBack));
        }
    }
    StartCoroutine("finish_dismiss", finish_dismiss());
}

// The two waits add up to 0.4 seconds, the length of the body's slide out. The dimming layer
// starts clearing after 0.1 and takes 0.3, so both end together before the window is hidden or
// destroyed. Changing one duration means changing the others.
eng::Routine ROPopoutController::finish_dismiss() {
    co_await eng::wait_real(0.1);
    if (blackLayer) {
        eng::Image* layer = blackLayer.get();
        scene().tweens().to(
            layer->object(), [layer] { return layer->color.a; },
            [layer](float a) { layer->color.a = a; }, 0.f, 0.3f, real_time());
    }
    co_await eng::wait_real(0.3);
    // Lowered only now, so the next window in the queue does not appear while this one is still
    // leaving.
    isShowingPopout = false;
    if (deactiveWhenDismiss) {
        if (rootCanvas) rootCanvas->SetActive(false);
    } else {
        scene().Destroy(object());
    }
}

void ROPopoutController::ConfirmTapped() {
    ButtonTappedWithAction(PopoutWindowAlertActionType::OnConfirm);
}

void ROPopoutController::CancelTapped() {
    ButtonTappedWithAction(PopoutWindowAlertActionType::OnCancel);
}

void ROPopoutController::ButtonTappedWithAction(PopoutWindowAlertActionType type) {
    if (preventMultipleTaps && _isDoingAction) return;
    // Set before the action runs, so with preventMultipleTaps on, a tap raised from inside the
    // action is ignored too.
    _isDoingAction = true;
    // The action may destroy this window. The reference is therefore tested before any member is
    // read again.
    const eng::Ref<ROPopoutController> self(this);
    if (_action) _action(*this, type);
    if (self && dismissAfterTapButton) Dismiss();
}

}  // namespace game
