// The action button away from any talk target or passage: held, the attack is on; let go,
// it is off, unless the auto-attack item keeps him swinging until he walks. An auto-play
// period allows the same for its length.

#include <gtest/gtest.h>

#include "field_support.hpp"
#include "game/core/ids.hpp"
#include "game/economy/inven_stats.hpp"

namespace game::test {
namespace {

class HeroAction : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        stand_clear();
    }
    void give_pocket(int item, int stats) {
        pocket& slot = run.slots().pocket_arr[4];
        slot.item = item;
        slot.stats = stats;
        hero().SetPlayerAutoAttack();
    }
    std::string button() { return picture("/HUD/Action"); }
    bool hint_shown() { return hero().m_goAutoPlayHint->active_self(); }
};

TEST_F(HeroAction, OnlyAnOccupiedSlotWithTheAutoAttackItemAllowsAutoAttack) {
    struct Case {
        int item, stats;
        bool allowed;
    };
    const Case cases[] = {{29, 1, true}, {29, 0, false}, {28, 1, false}};
    for (const Case& c : cases) {
        give_pocket(c.item, c.stats);
        EXPECT_EQ(hero().canAutoPlay, c.allowed) << c.item << " " << c.stats;
    }
}

TEST_F(HeroAction, WithoutAutoAttackLettingGoEndsTheAttack) {
    press_action();
    EXPECT_EQ(button(), "hud/action_button_pressed");
    EXPECT_EQ(world().attack_on, 1);
    run.frames(3);
    EXPECT_EQ(hero().playerState, PLAYERSTATE::NONE);
    release_action();
    EXPECT_EQ(button(), "hud/action_button");
    EXPECT_EQ(world().attack_on, 0);
    run.frames(3);
    EXPECT_EQ(world().attack_on, 0);
    EXPECT_FALSE(hint_shown());
}

TEST_F(HeroAction, TheActionKeyPressesTheButtonAsAFingerWould) {
    stand_at("/Town/Area20/Buildings/04_bank_h");
    run.engine().input().set_action(true);
    run.frames(1);
    EXPECT_EQ(shown(), std::set<int>{screen::bank});
    EXPECT_EQ(button(), "hud/action_button_pressed");
    run.frames(2);  // held, it does not press again
    EXPECT_EQ(sounds("menu"), std::vector<int>{menu_sound::talk});
    run.engine().input().set_action(false);
    run.frames(1);
    EXPECT_EQ(button(), "hud/action_button");
}

TEST_F(HeroAction, TheAutoAttackItemSwingsOnUntilHeWalksAndThePressResumes) {
    give_pocket(29, 1);
    press_action();
    release_action();
    run.frames(3);
    EXPECT_EQ(hero().playerState, PLAYERSTATE::ATTACK);
    EXPECT_EQ(world().attack_on, 1);
    EXPECT_EQ(button(), "hud/action_button_pressed");
    EXPECT_TRUE(hint_shown());
    hold(1);
    run.frames(30);  // the swing under way holds him until it ends
    hold(0);
    run.frames(3);
    EXPECT_EQ(hero().playerState, PLAYERSTATE::MOVE);
    EXPECT_EQ(world().attack_on, 0);
    EXPECT_EQ(button(), "hud/action_button");
    EXPECT_FALSE(hint_shown());
    press_action();
    release_action();
    run.frames(1);
    EXPECT_EQ(hero().playerState, PLAYERSTATE::ATTACK);
    EXPECT_EQ(world().attack_on, 1);
}

TEST_F(HeroAction, AnAutoPlayPeriodAllowsAutoAttackUntilItEnds) {
    // autoplayhint 1 and 2 make way for the period.
    eng::Object& hint_1 = run.engine().scene()->CreateObject("hint_1");
    eng::Object& hint_2 = run.engine().scene()->CreateObject("hint_2");
    world().autoplayhint = {nullptr, &hint_1, &hint_2};
    hero().SetCanTempAutoPlay(true);
    EXPECT_FALSE(hint_1.active_self());
    EXPECT_FALSE(hint_2.active_self());
    press_action();
    release_action();  // the button's let-go ends the attack, the next frame takes it up
    EXPECT_EQ(world().attack_on, 0);
    run.frames(1);
    EXPECT_EQ(world().attack_on, 1);
    EXPECT_EQ(hero().playerState, PLAYERSTATE::ATTACK);
    hero().SetCanTempAutoPlay(false);
    EXPECT_EQ(hero().playerState, PLAYERSTATE::IDLE);
    EXPECT_EQ(world().attack_on, 0);
    EXPECT_TRUE(hint_1.active_self());
    EXPECT_TRUE(hint_2.active_self());
    run.frames(3);
    EXPECT_EQ(world().attack_on, 0);
}

}  // namespace
}  // namespace game::test
