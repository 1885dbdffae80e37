// Hits on the machines of the yard pay their product at once, by the machine's level, and
// show the payout from the pool; the practice pile holds 30 hit points whatever its record
// says; the day reset brings broken piles back untouched; a delayed close button waits 3 s.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "field_support.hpp"
#include "game/field/field_effects.hpp"
#include "game/field/later3s_hide.hpp"
#include "game/field/object_pool.hpp"
#include "game/field/object_script.hpp"
#include "game/field/tuto_object.hpp"

namespace game::test {
namespace {

// Drives real swings at objects of the yard and field and checks what a hit pays, damages or
// breaks. Each hit goes through swing_at, which places the hero, queues the random draws, presses
// the action button and lets the swing land, so a test only sets levels or attack beforehand and
// reads the state afterwards. The clock is stopped for every test, which keeps time from changing
// the results. The last test needs no swing: it builds its own small objects and checks a timed
// button.
class FieldHits : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        world().time_onoff = false;
        // The effect pools fill over the first frames, and a hit on a machine needs an instance
        // from them for its payout.
        run.frames(40);
    }
    /// One press of the action button, standing just left of `path`, with the hit's draw.
    void swing_at(const std::string& path, double draw) {
        // stand_at_x also runs two frames, so the contact with the target has arrived before the
        // button is pressed.
        stand_at_x(at(path).position().x - 1.35f);
        // The swing's look first, then the hit's; the stopped clock keeps the last swing's
        // lock, so each press starts as a fresh swing.
        run.engine().random().queue({0, draw});
        world().chr_attackstop = 0;
        // Marked only after he has taken his place, so sounds from getting there are not counted
        // as the hit's.
        mark();
        press_action();
        run.frames(1);
        release_action();
        run.frames(10);
    }
};

TEST_F(FieldHits, AMachinePaysItsLevelsOutputWithItsPayout) {
    struct Case {
        const char* machine;
        int32_t level;
        int64_t gold, drug;
        float generator;
        const char* payout;
        std::string first_digit;
    };
    const std::string home = "/Town/Area22/";
    const Case cases[] = {
        {"Machine_gold", 4, 25, 0, 0, "gold_effect", "hud/num_0"},
        {"Machine_drug", 9, 0, 30, 0, "pill_effect", "hud/num_3"},
        {"Machine_generator", 0, 0, 0, 30, "ZHP_effect", ""},
    };
    for (const Case& c : cases) {
        at(home + c.machine + "/working").SetActive(true);
        // All three machines get the same level, so the case does not depend on which index
        // belongs to which machine.
        world().machine_level = {c.level, c.level, c.level};
        // Amounts carry over from case to case, so the differences are compared. The zeros in the
        // table also check that a machine leaves the other two products alone.
        const int64_t gold = world().gold;
        const int32_t drug = world().drug;
        world().generator = 500;  // below its bound of 1000
        const float generator = world().generator;
        swing_at(home + c.machine + "/working", 1);
        EXPECT_EQ(world().gold - gold, c.gold) << c.machine;
        EXPECT_EQ(world().drug - drug, c.drug) << c.machine;
        EXPECT_FLOAT_EQ(world().generator - generator, c.generator) << c.machine;
        EXPECT_EQ(sounds("effect"), std::vector<int>{6}) << c.machine;
        const ObjectPool& pool = run.find<ObjectPoolManager>().objectPoolList.at(c.payout);
        // Each case has a pool of its own that no earlier case has drawn from, so the payout is
        // expected in its first instance.
        const eng::Object& shown = *pool.folder->children().front();
        EXPECT_TRUE(shown.active_self()) << c.machine;
        if (c.first_digit.empty()) continue;
        const auto* gold_digits = shown.GetComponent<destroy_gold_effect>();
        const auto* pill_digits = shown.GetComponent<destroy_pill_effect>();
        const eng::SpriteRenderer* first =
            gold_digits ? gold_digits->num[0].get() : pill_digits->num[0].get();
        // The first place shows 3 for 30 pills but 0 for 25 gold, a digit 25 does not have: the
        // gold payout fills unused places with zeros.
        EXPECT_EQ(first->sprite.name, c.first_digit) << c.machine;
    }
}

TEST_F(FieldHits, ThePracticePileHoldsThirtyHitPointsAndNoBoosts) {
    // Set apart from the pile's own 30 so the two can be told apart: after a hit of 10, hp is 30 -
    // 10 = 20, while the bar shows 20 / 60, a third.
    run.tables().object_arr[0].max_hp = 60;
    run.hero().player_atk = 10;
    run.hero().atklevelplus = 0;
    // This and the fever below are switched on to show that they add nothing: the hit still costs
    // exactly 10.
    run.hero().atk_plus_onoff = 1;
    world().fever_onoff = true;
    const std::string pile = "/Town/Area22/Tutorial_pile";
    swing_at(pile, 29);
    const tuto_object& practice = *at(pile).GetComponent<tuto_object>();
    EXPECT_FLOAT_EQ(practice.hp, 20);
    EXPECT_FLOAT_EQ(practice.hp_bar->localScale.x, 20.0f / 60.0f) << "the record's hit points";
    // Attack is still 10 and 20 hit points are left, yet this swing must break the pile; the draw
    // of 0 instead of 29 makes the difference.
    swing_at(pile, 0);
    EXPECT_FALSE(at(pile).active_self());
}

TEST_F(FieldHits, TheDayResetBringsBrokenPilesBackUntouched) {
    const std::string pile = "/Town/Area00/Field/pile_19_0";
    // Weak enough that the pile survives, so the reset meets a damaged pile that is still
    // standing.
    run.hero().player_atk = 1;
    swing_at(pile, 29);
    EXPECT_EQ(at(pile).GetComponent<object_script>()->first_attack, 1);
    world().day_reset();
    const object_script& back = *at(pile).GetComponent<object_script>();
    EXPECT_TRUE(at(pile).active_self());
    EXPECT_EQ(back.first_attack, 0);
    EXPECT_FALSE(back.hp_frame->active_self());
    EXPECT_FALSE(back.object_anim->enabled);
    // Now the pile breaks in one swing with the same draw, and the second reset has to bring back
    // an inactive one.
    run.hero().player_atk = 1000;
    swing_at(pile, 29);
    EXPECT_FALSE(at(pile).active_self());
    world().day_reset();
    EXPECT_TRUE(at(pile).active_self()) << "a pile of the standing list always comes back";
}

TEST_F(FieldHits, TheDelayedCloseButtonWaitsThreeSecondsUnlessAnAdIsPending) {
    eng::Object& holder = run.engine().scene()->CreateObject("later");
    eng::Object& close = run.engine().scene()->CreateObject("close", &holder);
    // Switched off before the component is added, so the wait starts with SetActive(true) in the
    // loop, after closeBtn and the ad flag are set.
    holder.SetActive(false);
    auto* later = holder.AddComponent<Later3sHide>();
    later->closeBtn = &close;
    for (const bool pending : {false, true}) {
        world_stats::watchBackHomeAd = pending;
        holder.SetActive(true);
        EXPECT_EQ(close.active_self(), pending);
        seconds(2.9);
        EXPECT_EQ(close.active_self(), pending);
        // 2.9 s are 174 frames and 0.2 s are 12, so the checks fall at frames 174 and 186, on
        // either side of the 180 that make 3 s.
        seconds(0.2);
        EXPECT_TRUE(close.active_self());
        holder.SetActive(false);
    }
    // The flag is static and would otherwise carry over into later tests of the same process.
    world_stats::watchBackHomeAd = false;
}

}  // namespace
}  // namespace game::test
