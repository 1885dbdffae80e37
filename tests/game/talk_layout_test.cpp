// The townspeople's dialog: on every panel the offer line stays readable above its button.

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/ui/widget_layout.hpp"
#include "game/core/ids.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

class TalkLayout : public test::ScreensTest {};

bool overlapping(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(TalkLayout, TheOfferLineLiesClearOfTheTradeButton) {
    world().ui_enter(screen::talk);
    run.frames(2);
    eng::Object* frame = world().ui_arr[screen::talk]->Find("frame");
    ASSERT_NE(frame, nullptr);
    int panels = 0;
    for (const auto& panel : frame->children()) {
        eng::Object* offer = panel->Find("content/offer");
        eng::Object* trade = panel->Find("trade");
        if (!offer || !trade) continue;
        ++panels;
        const auto offer_frame = eng::widget_frame(*offer);
        const auto trade_frame = eng::widget_frame(*trade);
        ASSERT_TRUE(offer_frame && trade_frame) << panel->name();
        EXPECT_FALSE(overlapping(offer_frame->screen_rect(), trade_frame->screen_rect()))
            << panel->name();
    }
    EXPECT_GT(panels, 10);
}

}  // namespace
}  // namespace game
