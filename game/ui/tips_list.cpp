/*
 * Builds a row of tip pages inside a scroll view's content, once, from Start or from the
 * "ShowTips" notification, whichever comes first. Build places and fills the pages, sizes the
 * content around them, lets the snap work out its points and writes the first label. After that
 * Update sets each page's alpha from its place in the view, and REC_ScrollRectChangeToIndex
 * rewrites the label for a given index.
 */
#include "game/ui/tips_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/ce_common_ui.hpp"
#include "game/ui/ce_loader_common_manager.hpp"
#include "game/ui/notification_center.hpp"
#include "game/ui/scroll_rect_snap.hpp"
#include "game/ui/term_format.hpp"

namespace game {

namespace {

// A page without the named child, or a child without a Localize, is passed over, so a template may
// lack either part.
void set_term(eng::Object& page, const char* part, const std::string& term) {
    eng::Object* holder = page.Find(part);
    eng::Localize* localize = holder ? holder->GetComponent<eng::Localize>() : nullptr;
    if (localize) localize->SetTerm(term);
}

}  // namespace

ENG_DESCRIBE(tips_list, eng::Component) {
    t.field("pageTemplate", &tips_list::pageTemplate);
    t.field("titles", &tips_list::titles);
    t.field("texts", &tips_list::texts);
    t.field("spacing", &tips_list::spacing);
    t.field("snap", &tips_list::snap);
    t.field("pageLabel", &tips_list::pageLabel);
    t.field("pageTerm", &tips_list::pageTerm);
    t.op("ShowTips", &tips_list::ShowTips);
    t.op("REC_ScrollRectChangeToIndex", &tips_list::REC_ScrollRectChangeToIndex);
    t.op("Build", &tips_list::Build);
}

void tips_list::Awake() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter())
        center->AddObserver(this, kNotification);
}

void tips_list::Start() {
    Build();
}

void tips_list::Update() {
    if (!snap || !snap->scroll || !snap->scroll->content) return;
    const eng::RectTransform& content = *snap->scroll->content;
    const auto* view = snap->scroll->GetComponent<eng::RectTransform>();
    const float half = view ? view->rect().w / 2 : 0;
    const float at = eng::position_in_parent(content).x;
    for (const auto& page : content.object().children()) {
        const auto* rect = page->GetComponent<eng::RectTransform>();
        auto* group = page->GetComponent<eng::CanvasGroup>();
        if (!rect || !group) continue;
        // The sum is the page's middle as seen from the content's parent. With a view 600 wide,
        // half is 300: a page at 280 or -300 is shown, one at 310 gets alpha 0.
        group->alpha = std::fabs(at + eng::position_in_parent(*rect).x) <= half ? 1.f : 0.f;
    }
}

void tips_list::ShowTips(const Notification&) {
    Build();
    if (auto* panel = GetComponent<CECommonUI>()) panel->Show();
}

void tips_list::Build() {
    // built_ is still false on this path and the next, so a call made before the snap or the
    // loader is there can be repeated later.
    if (built_ || !snap || !snap->scroll || !snap->scroll->content) return;
    CELoaderCommonManager* loader = CELoaderCommonManager::Instance();
    if (!loader) return;
    built_ = true;
    eng::RectTransform& content = *snap->scroll->content;
    const auto* view = snap->scroll->GetComponent<eng::RectTransform>();
    const float width = view ? view->rect().w : 0;
    // The shorter list decides, so a title without a text gets no page: 5 titles and 4 texts make
    // 4 pages.
    const size_t n = std::min(titles.size(), texts.size());
    // Every page is a copy of its own: the pool is as large as the list.
    for (size_t i = 0; i < n; ++i) {
        eng::Object* page =
            loader->InstantiateObject(pageTemplate, static_cast<int32_t>(n), kKeyword).get();
        if (!page) return;
        page->set_parent(&content.object());
        if (auto* rect = page->GetComponent<eng::RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0, 0.5f};
            // Counted from the content's left edge: with a view of 600 and the spacing of 560 the
            // middles lie at 300, 860 and 1420.
            rect->anchoredPosition = {width / 2 + static_cast<float>(i) * spacing, 0};
        }
        set_term(*page, "title", titles[i]);
        set_term(*page, "text", texts[i]);
    }
    // The content reaches from the first page's middle to the last one's, plus a view, so
    // that each page can be brought to the middle without leaving the ends.
    const float span = static_cast<float>(n > 0 ? n - 1 : 0) * spacing + width;
    content.sizeDelta.x = span;
    // Puts the pivot on the first page's middle, 300 / 1720 or about 0.17 in that example. A span
    // of zero takes 0.5 instead of dividing by it.
    content.pivot.x = span > 0 ? width / 2 / span : 0.5f;
    content.anchoredPosition.x = 0;
    // Comes after the pages are placed and the content is sized, since both change what the snap
    // has to measure.
    snap->RefreshPoints();
    snap->UpdateChildrenScaleInstant();
    REC_ScrollRectChangeToIndex(snap->tarIndex);
}

void tips_list::REC_ScrollRectChangeToIndex(int32_t index) {
    if (!pageLabel) return;
    const size_t n = std::min(titles.size(), texts.size());
    // The index counts from 0 and the label from 1, so index 0 of 4 pages fills in "1" and "4".
    // The total uses the same minimum as Build.
    pageLabel->text = fill_placeholders(engine().localization().Get(pageTerm),
                                        {std::to_string(index + 1), std::to_string(n)});
}

}  // namespace game
