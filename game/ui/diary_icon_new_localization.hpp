#pragma once
// The "new" badges inside the diary list: each entry under this object has a child
// "icon_new" whose picture follows the language.

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/text/localization.hpp"

namespace game {

class Diary_icon_new_localization : public eng::Component {
    ENG_COMPONENT(Diary_icon_new_localization)
public:
    Diary_icon_new_localization() = default;
    /// A copy subscribes when it starts.
    Diary_icon_new_localization(const Diary_icon_new_localization& other)
        : Component(other), zh_ch(other.zh_ch), zh_tw(other.zh_tw), en(other.en) {}

    // The two Chinese pictures are used crosswise: zh_ch shows in Traditional Chinese and
    // zh_tw in Simplified Chinese, as the diary's badges were drawn.
    eng::Sprite zh_ch;
    eng::Sprite zh_tw;
    eng::Sprite en;

    void Start() override;
    /// Every entry's "icon_new" shows the current language's badge.
    void Localize();

private:
    eng::Localization::Subscription subscription_;
};

}  // namespace game
