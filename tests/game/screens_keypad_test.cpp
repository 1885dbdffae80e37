// The keypad over the bank: a dialog of its own, with its own title, that dims the bank
// and keeps the pointer off the bank's buttons until it closes, and takes the keyboard.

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

// Checks that the keypad blocks the bank beneath it, shows its own title and takes typed keys
// while it is open. The bank's active buttons are gathered before the keypad opens, and the event
// system is then asked about the same objects before, during and after. Typing goes through the
// engine's input and takes effect once a frame has run, so the tests advance frames before they
// read the amount.
class Keypad : public test::ScreensTest {
protected:
    std::vector<eng::Object*> bank_buttons() {
        std::vector<eng::Object*> out;
        collect(*world().ui_arr[screen::bank], out);
        return out;
    }
    // Walks depth first and stops at an inactive object, so buttons under a hidden parent are left
    // out. The list holds plain pointers that the scene owns, valid while those objects exist.
    static void collect(eng::Object& o, std::vector<eng::Object*>& out) {
        if (!o.active()) return;
        if (o.GetComponent<eng::Button>()) out.push_back(&o);
        for (const auto& child : o.children()) collect(*child, out);
    }
};

TEST_F(Keypad, CoversTheBankUntilItCloses) {
    world().ui_enter(screen::bank);
    const std::vector<eng::Object*> buttons = bank_buttons();
    // With no buttons found, the loops below would pass without checking anything.
    ASSERT_FALSE(buttons.empty());
    eng::EventSystem& events = run.engine().events();
    for (eng::Object* b : buttons) EXPECT_EQ(events.unreachable(*b), std::nullopt) << b->path();
    world().ui_enter(screen::keypad);
    for (eng::Object* b : buttons) {
        // The answer is empty when the pointer can reach the object, and otherwise a text with the
        // reason. The text must name the keypad as the cover, so a button blocked by something
        // else fails.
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
    // This also fails if both terms were given the same words, which the line above would not
    // notice.
    EXPECT_NE(title->text, words.Get("main_bank_amount"));
}

TEST_F(Keypad, TakesTypedDigitsAndTheEraseKeyWhileOpen) {
    struct Case {
        const char* typed;
        int erased_after;  ///< erase presses after the typing
        const char* then;  ///< typed after those
        int64_t amount;
    };
    const Case cases[] = {
        {"12", 1, "5", 15},
        {"7a-8", 0, "", 78},  // only digits count
        {"3", 3, "4", 4},     // erasing past the first digit leaves nothing
        {"0009", 0, "", 9},   // no pile of leading zeros
    };
    eng::Input& input = run.engine().input();
    for (const Case& c : cases) {
        // The gold is far above the largest amount typed, 78, so no expected sum depends on what
        // the hero can afford.
        world().gold = 1000;
        world().ui_enter(screen::bank);
        world().btn_enter_num(0);  // a deposit
        run.frames(1);
        input.type_text(c.typed);
        // The first digits get a frame of their own, while the erase presses and the second typing
        // share the next one. Within that frame the erasing must come first: 12 becomes 1 and then
        // 15, whereas typing first would give 125 and then 12.
        run.frames(1);
        for (int i = 0; i < c.erased_after; ++i) input.press_erase();
        input.type_text(c.then);
        run.frames(1);
        EXPECT_EQ(std::stoll(world().enter_num), c.amount) << c.typed;
        world().ui_clear();
    }
    world().ui_enter(screen::bank);
    world().btn_enter_num(0);
    // Closing just the keypad leaves the bank open, so this shows that the keys go to the keypad
    // and not to the bank. The amount must stay 0 instead of becoming 42.
    world().ui_exit(screen::keypad);
    run.frames(1);
    input.type_text("42");
    run.frames(1);
    EXPECT_EQ(std::stoll(world().enter_num), 0) << "typing reached a closed keypad";
}

}  // namespace
}  // namespace game
