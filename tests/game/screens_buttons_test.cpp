// Every button a player sees can be pressed with a pointer: with each screen open, each
// visible button of the screens on show is what a pointer at its centre reaches, and so is
// each HUD button with no screen open.

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/ids.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

using test::ScreensTest;

/// The problems of the visible buttons under `root`, one line each.
void collect_unreachable(eng::Engine& engine, eng::Object& root, std::vector<std::string>& out,
                         int& seen) {
    engine.scene()->for_each_object([&](eng::Object& o) {
        if (!o.active() || !o.GetComponent<eng::Button>()) return;
        for (const eng::Object* up = &o; up; up = up->parent())
            if (up == &root) {
                ++seen;
                if (auto why = engine.events().unreachable(o)) out.push_back(*why);
                return;
            }
    });
}

TEST_F(ScreensTest, EveryButtonOfEveryOpenScreenIsReachedByAPointer) {
    std::vector<std::string> problems;
    int seen = 0;
    eng::Object* hud = run.engine().scene()->Find("/HUD");
    ASSERT_TRUE(hud);
    collect_unreachable(run.engine(), *hud, problems, seen);
    EXPECT_GE(seen, 5) << "the HUD's menu and the mini-map";
    for (int n = 0; n < screen::count; ++n) {
        world().ui_clear();
        world().ui_enter(n);
        run.frames(1);  // the layout of what just opened
        for (int shown : this->shown())
            collect_unreachable(run.engine(), *world().ui_arr[shown], problems, seen);
    }
    EXPECT_GE(seen, 80) << "the screens' buttons were walked";
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " buttons a pointer cannot reach:" << all;
}

}  // namespace
}  // namespace game
