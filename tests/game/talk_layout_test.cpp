// The townspeople's dialog: on every panel the offer line stays readable above its button.

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/widget_layout.hpp"
#include "game/core/ids.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

class TalkLayout : public test::ScreensTest {};

bool overlapping(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(TalkLayout, TheOfferLineLiesClearOfThePanelsButtons) {
    world().ui_enter(screen::talk);
    run.frames(2);
    eng::Object* frame = world().ui_arr[screen::talk]->Find("frame");
    ASSERT_NE(frame, nullptr);
    int buttons = 0;
    for (const auto& panel : frame->children()) {
        eng::Object* offer = panel->Find("content/offer");
        if (!offer) continue;
        const auto offer_frame = eng::widget_frame(*offer);
        ASSERT_TRUE(offer_frame) << panel->name();
        // The trade button, and the brawler's way to the training hall.
        for (const auto& child : panel->children()) {
            if (!child->GetComponent<eng::Button>()) continue;
            ++buttons;
            const auto button_frame = eng::widget_frame(*child);
            ASSERT_TRUE(button_frame) << child->path();
            EXPECT_FALSE(overlapping(offer_frame->screen_rect(), button_frame->screen_rect()))
                << child->path();
        }
    }
    EXPECT_GT(buttons, 10);
}

}  // namespace
}  // namespace game
