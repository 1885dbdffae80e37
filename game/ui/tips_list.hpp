#pragma once
// The tips panel: a paged list of short hints, one page per term pair, made from the page
// template through the loader's pool when the panel is first built. The panel opens on the
// notification "ShowTips" and its label follows the page in the middle. Pages carry a
// CanvasGroup.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class CECommonUI;
class ScrollRectSnap;
struct Notification;

class tips_list : public eng::Component {
    ENG_COMPONENT(tips_list)
public:
    static constexpr const char* kNotification = "ShowTips";
    static constexpr const char* kKeyword = "tips";

    std::string pageTemplate;         ///< template of one page (a title and a text)
    std::vector<std::string> titles;  ///< one term a page
    std::vector<std::string> texts;   ///< one term a page, beside its title
    float spacing = 560;              ///< units from one page's middle to the next
    eng::Ref<ScrollRectSnap> snap;
    eng::Ref<eng::Text> pageLabel;  ///< shows "page / pages"
    std::string pageTerm;           ///< the label's pattern

    void Awake() override;
    void Start() override;
    /// Nothing clips the list: pages whose middle lies outside the view are faded out.
    void Update() override;

    /// The notification: opens the panel.
    void ShowTips(const Notification& n);
    /// The list's page changed.
    void REC_ScrollRectChangeToIndex(int32_t index);

    /// Makes the pages (once; later calls keep them).
    void Build();

private:
    bool built_ = false;
};

}  // namespace game
