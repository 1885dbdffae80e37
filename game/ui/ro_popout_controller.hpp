#pragma once
// A popout alert window made from a template: a dimming layer, a body that fades and slides
// in from the left and out to the right on unscaled time, a title, a message and up to three
// buttons. Alerts queue: while one is on screen the next waits hidden for its turn. Message
// windows (type 0) dismiss themselves after a time that grows with the message and never
// hold back later windows. The component sits on the copy's top object, which stays active
// while `rootCanvas` below it is hidden.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng

namespace game {

enum class PopoutWindowAlertType {
    MessageDismissWithDelay = 0,
    ConfrimMessage = 1,
    ConfrimOrCancel = 2
};
std::vector<std::pair<std::string, int>> enum_names(PopoutWindowAlertType);

enum class PopoutWindowAlertActionType { OnDismiss = 0, OnConfirm = 1, OnCancel = 2 };
std::vector<std::pair<std::string, int>> enum_names(PopoutWindowAlertActionType);

class ROPopoutController : public eng::Component {
    ENG_COMPONENT(ROPopoutController)
public:
    using Action = std::function<void(ROPopoutController&, PopoutWindowAlertActionType)>;

    // Shared by every window.
    static std::string popoutTemplateName;
    static std::vector<eng::Ref<ROPopoutController>> pendingPopouts;
    static bool isShowingPopout;
    static eng::Ref<const eng::Object> popout1, popout2, popoutMessage;

    static ROPopoutController* CreatePopoutMessage(const std::string& message, Action action);
    /// Style "con" uses "Windows/PopoutConfirm"; any other popoutTemplateName.
    static ROPopoutController* CreatePopoutAlert(const std::string& title,
                                                 const std::string& message,
                                                 PopoutWindowAlertType type, Action action,
                                                 const std::string& style);
    /// From the template `file`, fetched anew for each window.
    static ROPopoutController* CreatePopoutAlertByFile(const std::string& title,
                                                       const std::string& message,
                                                       PopoutWindowAlertType type, Action action,
                                                       const std::string& file);

    eng::Ref<eng::Object> rootCanvas;
    eng::Ref<eng::CanvasGroup> alertWindow;
    eng::Ref<eng::Image> blackLayer;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Button> cancelButton;
    eng::Ref<eng::Button> okayButton;
    bool dismissAfterTapButton = true;
    bool preventMultipleTaps = true;
    bool deactiveWhenDismiss = false;
    bool autoResizeText = true;

    Action _action;
    std::string _title;
    std::string _message;
    PopoutWindowAlertType _type = PopoutWindowAlertType::MessageDismissWithDelay;
    bool _isDoingAction = false;

    ~ROPopoutController() override;

    void Awake() override;
    void Setup(const std::string& title, const std::string& message, PopoutWindowAlertType type,
               Action action);
    void Show();
    void Dismiss();
    void ConfirmTapped();
    void CancelTapped();
    void ButtonTappedWithAction(PopoutWindowAlertActionType type);
    void OnGameControllerLostFocus() {}

    /// Seconds a message window stays up: its length in characters ÷ 40 × 2 + 0.6.
    static float message_seconds(const std::string& message);

private:
    eng::Routine wait_for_turn();
    eng::Routine dismiss_after(float seconds);
    eng::Routine finish_dismiss();

    eng::Vec2 rest_;
};

}  // namespace game
