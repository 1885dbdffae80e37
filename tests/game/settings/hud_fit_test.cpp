// The HUD as laid out on wide screens against the same HUD at 16:9: no group grows, and no
// two of its buttons cover each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/field/chr_action.hpp"
#include "game/field/chr_joystick.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {
namespace {

struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    void add(const eng::Rect& r) {
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.w);
        bottom = std::max(bottom, r.y + r.h);
    }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

/// Pixels two screen rectangles share across, and down; both above 0 is an overlap.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    constexpr float touch = 0.5f;  // edges that meet do not cover each other
    const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return across > touch && down > touch;
}

struct Hud {
    std::map<std::string, Box> groups;  ///< by child of /HUD: what its pictures cover
    std::vector<std::pair<std::string, eng::Rect>> buttons;
};

/// The HUD of a started game on `screen`, every button shown (the diary's included).
Hud measure(eng::ScreenSize screen) {
    test::GameRun run(screen);
    run.start();
    Hud hud;
    eng::Object& root = *run.engine().scene()->Find("/HUD");
    for (size_t i = 0; i < root.children().size(); ++i) {
        eng::Object& group = *root.children()[i];
        std::vector<eng::Object*> pending{&group};
        while (!pending.empty()) {
            eng::Object& o = *pending.back();
            pending.pop_back();
            for (size_t c = 0; c < o.children().size(); ++c)
                pending.push_back(o.children()[c].get());
            const eng::RectTransform* rt = o.GetComponent<eng::RectTransform>();
            const auto frame = rt ? rt->frame() : std::nullopt;
            if (!frame) continue;
            const eng::Rect on_screen = frame->screen_rect();
            if (o.GetComponent<eng::Image>()) hud.groups[group.name()].add(on_screen);
            if (o.GetComponent<eng::Button>() || o.GetComponent<chr_action>() ||
                o.GetComponent<chr_joystick>())
                hud.buttons.emplace_back(o.path(), on_screen);
        }
    }
    return hud;
}

struct WideCase {
    const char* name;
    eng::ScreenSize screen;
};

class HudFit : public ::testing::TestWithParam<WideCase> {
protected:
    static void SetUpTestSuite() { at_16_9 = new Hud(measure({1920, 1080})); }
    static void TearDownTestSuite() {
        delete at_16_9;
        at_16_9 = nullptr;
    }
    static Hud* at_16_9;
};
Hud* HudFit::at_16_9 = nullptr;

TEST_P(HudFit, NoGroupEndsLargerThanAt16By9) {
    const Hud wide = measure(GetParam().screen);
    ASSERT_EQ(wide.groups.size(), at_16_9->groups.size());
    EXPECT_GE(wide.groups.size(), 8u);
    constexpr float slack = 0.5f;  // a pixel's rounding
    for (const auto& [name, box] : wide.groups) {
        const Box& base = at_16_9->groups.at(name);
        EXPECT_LE(box.width(), base.width() + slack) << name;
        EXPECT_LE(box.height(), base.height() + slack) << name;
    }
}

TEST_P(HudFit, NoTwoButtonsCoverEachOther) {
    const Hud wide = measure(GetParam().screen);
    EXPECT_EQ(wide.buttons.size(), at_16_9->buttons.size());
    EXPECT_GE(wide.buttons.size(), 7u);  // five menu buttons, the stick and the action button
    for (size_t i = 0; i < wide.buttons.size(); ++i)
        for (size_t j = i + 1; j < wide.buttons.size(); ++j)
            EXPECT_FALSE(overlap(wide.buttons[i].second, wide.buttons[j].second))
                << wide.buttons[i].first << " and " << wide.buttons[j].first;
}

INSTANTIATE_TEST_SUITE_P(Screens, HudFit,
                         ::testing::Values(WideCase{"At16By9", {1920, 1080}},
                                           WideCase{"At2By1", {2160, 1080}},
                                           WideCase{"At2_17By1", {2340, 1080}}),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace game
