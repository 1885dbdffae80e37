// The keypad over the bank: a dialog of its own, with its own title, that dims the bank
// and keeps the pointer off the bank's buttons until it closes.

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "tests/game/screens_support.hpp"

namespace game {
namespace {

class Keypad : public test::ScreensTest {
protected:
    std::vector<eng::Object*> bank_buttons() {
        std::vector<eng::Object*> out;
        collect(*world().ui_arr[screen::bank], out);
        return out;
    }
    static void collect(eng::Object& o, std::vector<eng::Object*>& out) {
        if (!o.active()) return;
        if (o.GetComponent<eng::Button>()) out.push_back(&o);
        for (const auto& child : o.children()) collect(*child, out);
    }
};

TEST_F(Keypad, CoversTheBankUntilItCloses) {
    world().ui_enter(screen::bank);
    const std::vector<eng::Object*> buttons = bank_buttons();
    ASSERT_FALSE(buttons.empty());
    eng::EventSystem& events = run.engine().events();
    for (eng::Object* b : buttons) EXPECT_EQ(events.unreachable(*b), std::nullopt) << b->path();
    world().ui_enter(screen::keypad);
    for (eng::Object* b : buttons) {
        const auto refused = events.unreachable(*b);
        ASSERT_TRUE(refused) << b->path();
        EXPECT_NE(refused->find("covered at its centre by /ScreenUI/SubUI/keypad"),
                  std::string::npos)
            << *refused;
    }
    world().ui_exit(screen::keypad);
    for (eng::Object* b : buttons) EXPECT_EQ(events.unreachable(*b), std::nullopt) << b->path();
}

TEST_F(Keypad, IsTitledWithItsOwnTermNotTheBanks) {
    world().ui_enter(screen::bank);
    world().ui_enter(screen::keypad);
    run.frames(1);
    const eng::Localization& words = run.engine().localization();
    const auto* title =
        world().ui_arr[screen::keypad]->Find("frame/ribbon/title")->GetComponent<eng::Text>();
    EXPECT_EQ(title->text, words.Get("main_keypad_title"));
    EXPECT_NE(title->text, words.Get("main_bank_amount"));
}

}  // namespace
}  // namespace game
