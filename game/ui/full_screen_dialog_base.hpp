#pragma once
// A dialog made of a dimming background and a window that fade (and slide) in and out.
// Its tweens run on unscaled time, so it animates while the game is paused; with
// showWithPause it pauses the game itself while it is shown. Dialogs derive from it and
// override what they need; on its own it is a plain animated dialog.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
class CanvasGroup;
class RectTransform;
class Image;
}  // namespace eng

namespace game {

class FullScreenDialogBase : public eng::Component {
    ENG_COMPONENT(FullScreenDialogBase)
public:
    static constexpr float DEFAULT_TWEEN_DURATION = 0.25f;
    static constexpr float DEFAULT_OFFSET = -20.0f;

    float fadeTime = DEFAULT_TWEEN_DURATION;     ///< seconds the background fades
    float animateTime = DEFAULT_TWEEN_DURATION;  ///< seconds the window fades and slides
    float offset = DEFAULT_OFFSET;               ///< x the window slides in from and out to
    eng::Ref<eng::CanvasGroup> background;       ///< the dimming layer's fading group
    eng::Ref<eng::Object> window;
    eng::Ref<eng::CanvasGroup> windowGroup;  ///< the window's own, added at creation if missing
    eng::Ref<eng::RectTransform> windowRect;
    /// Text fields (objects with a Text) in the order the Tab key walks them, and the one
    /// that has the focus: the first takes it when the dialog shows, and what is typed
    /// goes to it.
    std::vector<eng::Ref<eng::Object>> inputList;
    eng::Ref<eng::Object> focusedInput;
    bool useAnimation = true;
    bool useOffsetAnimation = true;
    bool showWithPause = false;  ///< game time stops while it is shown
    bool isAnimating = false;
    bool m_ESCEnable = true;  ///< the back key cancels it
    eng::Ref<eng::Image> backgroundImage;
    bool m_IsShow = false;  ///< shown, until the window has faded out (the console's "isShow")

    bool isShow() const { return m_IsShow; }

    void Awake() override { Init(); }
    void Update() override { CheckInput(); }

    /// At creation: the default times and offset, the background and the window hidden,
    /// the window given a fading group and kept from touches.
    virtual void Init();
    virtual void Show() { Show(0); }
    virtual void Show(float delay);
    /// Hides it only while it is shown.
    virtual void Hide();
    /// Hides it; `action` runs once the window is gone.
    virtual void Hide(std::function<void()> action);
    /// Every frame while shown: the back key cancels (when m_ESCEnable); with fields, Tab
    /// and Shift+Tab move the focus among them, and typing and the erase key edit the
    /// focused one.
    virtual void CheckInput();
    /// The focus moves to the next field of inputList, wrapping; to the first when none has it.
    virtual void ChangeActiveInput();
    /// The focus moves to the field before, wrapping; to the last when none has it.
    void ChangePreviousInput();
    /// `text` typed into the focused field.
    virtual void Type(const std::string& text);
    /// The focused field loses its last character.
    virtual void Erase();
    virtual void Confirm() { Hide(); }
    virtual void Cancel() { Hide(); }

private:
    size_t focused_index() const;  ///< inputList.size() when no field has the focus
    void window_gone(const std::function<void()>& action);
};

}  // namespace game
