#pragma once
// A panel over a dimming overlay whose content slides in from the left when it shows and
// out to the right when it hides. Whoever cares hears four events by name around both.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class CECommonUI : public eng::Component {
    ENG_COMPONENT(CECommonUI)
public:
    static constexpr const char* BEFORE_SHOW = "BEFORE_SHOW";
    static constexpr const char* AFTER_SHOW = "AFTER_SHOW";
    static constexpr const char* BEFORE_HIDE = "BEFORE_HIDE";
    static constexpr const char* AFTER_HIDE = "AFTER_HIDE";

    eng::Ref<eng::Image> blackoverlay;
    eng::Ref<eng::RectTransform> mainUIRoot;  ///< the sliding content
    std::function<void(CECommonUI&, const std::string&)> triggerActions;

    void Show();
    void Hide();
    void BackButtonTapped() { Hide(); }
    void TriggerEvent(const std::string& eve);

private:
    void fade_overlay(float to);
    eng::Routine show_content();
    eng::Routine close();
};

}  // namespace game
