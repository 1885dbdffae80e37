#include "game/ui/notice_place.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/widget_layout.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"

namespace game {

namespace {

/// Where the notice box may stand, tried in order: its own place over the game, then the
/// bands above and below a dialog's panel.
constexpr std::array<float, 3> notice_heights = {40, 468, -468};

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The screen rectangles of the texts an open screen shows.
void collect_texts(const eng::Object& object, std::vector<eng::Rect>& out) {
    if (!object.active()) return;
    if (const auto* text = object.GetComponent<eng::Text>(); text && !text->text.empty())
        if (const auto frame = eng::widget_frame(object)) out.push_back(frame->screen_rect());
    for (const auto& child : object.children()) collect_texts(*child, out);
}

}  // namespace

void place_notice(world_stats& world) {
    if (world.effect_object_arr.size() <= effect_object::notice_box) return;
    eng::Object* holder = world.effect_object_arr[effect_object::notice_box].get();
    eng::Object* box = holder ? holder->Find("box") : nullptr;
    auto* rect = box ? box->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) return;
    std::vector<eng::Rect> texts;
    for (const auto& screen : world.ui_arr)
        if (screen) collect_texts(*screen, texts);
    for (const float y : notice_heights) {
        rect->anchoredPosition.y = y;
        const auto frame = eng::widget_frame(*box);
        if (!frame) return;
        const eng::Rect place = frame->screen_rect();
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const eng::Rect& t) { return overlap(place, t); }))
            return;
    }
    // Nowhere clear (a full-screen page of text): the band above covers the least.
    rect->anchoredPosition.y = notice_heights[1];
}

}  // namespace game
