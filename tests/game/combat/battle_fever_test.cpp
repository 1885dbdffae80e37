// The battle's punches and rewards, and the fever and auto-play periods.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "game/core/singletone.hpp"
#include "game/field/battle_script.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"
#include "tests/game/screens_support.hpp"

namespace game::test {
namespace {

// Drives battles and fever periods by writing the battle's and the world's fields, calling the
// methods that buttons and the clock lead to, and comparing hit points, money, shown screens and
// timers. Some effects come inside the call, such as a punch's damage; others, such as a win or
// the end of a period, are noticed only in a later frame, so those tests run frames first. mark()
// sets the point from which sounds and events are counted.
class Combat : public ScreensTest {
protected:
    battle_script& battle() { return run.find<battle_script>(); }
};

/// The contrast of two colours as the web's readability rules reckon it: 1 (same) to 21.
float contrast(eng::Color a, eng::Color b) {
    // Turns a display value into linear light, near-black by a straight line and the rest by a
    // power curve, because the weights below hold only for linear light.
    const auto channel = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    const auto light = [&](eng::Color c) {
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float x = light(a), y = light(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, and equal
    // colours give 1.
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

TEST_F(Combat, TheEncounterAlertReadsOnItsFlash) {
    // The encounter flashes the screen white and fades its words in and out with it, so the
    // words must stand out from the flash itself.
    eng::Object* battle_effect = run.engine().scene()->Find("/EffectUI/effect_00_general/battle");
    ASSERT_TRUE(battle_effect);
    const auto* flash = battle_effect->Find("flash")->GetComponent<eng::Image>();
    const auto* alert = battle_effect->Find("alert")->GetComponent<eng::Text>();
    ASSERT_TRUE(flash && alert);
    // 4.5 is the usual minimum contrast for body text. Only red, green and blue enter the sum, so
    // the alpha of the fade plays no part.
    EXPECT_GE(contrast(flash->color, alert->color), 4.5f);
}

TEST_F(Combat, APunchHitsByTheGaugeItLeavesAndTheBatHitsHarder) {
    struct Case {
        float before;
        bool bat;
        int32_t damage;
    };
    // The starts 0.75 and 0.8 lie on either side of the step to the strongest hit: 3 against 9
    // bare-handed, 5 against 12 with the bat.
    for (const Case c :
         {Case{0, false, 1}, Case{0, true, 2}, Case{0.75f, false, 3}, Case{0.75f, true, 5},
          Case{0.8f, false, 9}, Case{0.8f, true, 12}, Case{1.0f, false, 9}}) {
        battle().enermy_num = 4;
        battle().battle_start();
        ASSERT_TRUE(battle().battle_onoff);
        battle().punch_stats = c.before;
        run.hero().itemeffect_bat = c.bat;
        const int32_t hp = battle().enermy_hp_now;
        battle().btn_battle_attack();
        EXPECT_EQ(hp - battle().enermy_hp_now, c.damage) << c.before << " " << c.bat;
        // Ending the battle lets the next case start a new one, so neither damage nor gauge
        // carries over.
        battle().battle_end(0);
    }
}

TEST_F(Combat, TheGaugeDrainsAndAWonBattlePaysCoinsOrOneDiamondNeverBoth) {
    battle().enermy_num = 0;
    battle().battle_start();
    EXPECT_TRUE(shown().contains(screen::battle));
    for (int i = 0; i < 4; ++i) battle().btn_battle_attack();
    const float full = battle().punch_stats;
    run.frames(30);
    EXPECT_LT(battle().punch_stats, full);
    // Read after the punches and before the win, so the differences below hold the reward alone.
    const int64_t gold = world().gold;
    const int32_t dia = world().dia;
    // Zero hit points alone do not close the battle here; the frames that follow notice them and
    // pay out.
    battle().enermy_hp_now = 0;
    run.frames(3);
    EXPECT_FALSE(battle().battle_onoff);
    EXPECT_FALSE(shown().contains(screen::battle));
    const int64_t coins = world().gold - gold;
    const int32_t diamonds = world().dia - dia;
    // Either outcome passes, but a mixture fails: 50 to 19999 coins without a diamond, or exactly
    // one diamond without coins.
    EXPECT_TRUE((coins >= 50 && coins < 20000 && diamonds == 0) || (coins == 0 && diamonds == 1))
        << coins << " " << diamonds;
}

TEST_F(Combat, TheDayEndingAwayFromShelterLosesTheBattle) {
    battle().enermy_num = 1;
    battle().battle_start();
    world().playerGPS = 3;
    // The marker is set just past the end point of its path, so the next clock second, which 61
    // frames are sure to reach, finds the day over.
    world().time_dot[0]->set_position(world().time_dot[2]->position() + eng::Vec3{0.01f, 0, 0});
    const int64_t gold = world().gold;
    run.frames(61);
    EXPECT_FALSE(battle().battle_onoff);
    EXPECT_TRUE(shown().contains(screen::day_over));
    EXPECT_EQ(world().gold, gold);
}

TEST_F(Combat, ACollapseLosesTheBattleAndTheEnemysHitsDrainHealth) {
    battle().enermy_num = 3;  // attack 11
    battle().battle_start();
    world().player_HP = 40;
    run.hero().player_def = 4;
    world().enemy_hit(battle());
    // Defence comes straight off the attack: 11 - 4 = 7, and 40 - 7 = 33.
    EXPECT_FLOAT_EQ(world().player_HP, 33);
    EXPECT_TRUE(battle().battle_onoff);
    const int64_t gold = world().gold;
    const int32_t dia = world().dia;
    // Health of 0.3 is low enough to collapse, and the check closes the battle within the call,
    // with no frame run.
    world().player_HP = 0.3f;
    world().check_PlayerhelthData();
    EXPECT_FALSE(battle().battle_onoff);
    EXPECT_TRUE(shown().contains(screen::hero_collapsed));
    EXPECT_EQ(world().gold, gold);
    EXPECT_EQ(world().dia, dia);
}

TEST_F(Combat, HoldingThePunchTapsEightTimesASecondOnlyWithTheSetting) {
    for (const int32_t hold : {0, 1}) {
        singletone::Instance().hold_punch = hold;
        battle().enermy_num = 4;
        battle().battle_start();
        const int32_t hp = battle().enermy_hp_now;
        mark();
        battle().btn_battle_hold(true);
        run.frames(60);
        battle().btn_battle_hold(false);
        // These frames follow the release, so a punch that went on repeating would show up in the
        // count.
        run.frames(30);
        const size_t punches = sounds("effect").size();
        // With the setting on, the press itself punches once and the 60 held frames add eight,
        // making nine; with it off only the press counts.
        EXPECT_EQ(punches, hold ? 9u : 1u) << hold;
        EXPECT_LT(battle().enermy_hp_now, hp);
        battle().battle_end(0);
    }
    // The last pass leaves the setting at 1, so it is put back before the test ends.
    singletone::Instance().hold_punch = 0;
}

TEST_F(Combat, PeriodsByTheirOriginAndASecondAskIsRefused) {
    struct Case {
        bool ad;
        int32_t code;
        float seconds;
        bool fever;
        const char* label;
    };
    // The code matters only for an advertisement: the first case also has code 1 and still gets a
    // fever, of 100 seconds.
    for (const Case c : {Case{false, 1, 100, true, "FEVER!"}, Case{true, 0, 180, true, "FEVER!"},
                         Case{true, 1, 300, false, "AUTO"}}) {
        world().WatchAdCode = c.code;
        world().start_fever(c.ad);
        EXPECT_FLOAT_EQ(world().fever_stats, c.seconds);
        EXPECT_EQ(world().fever_onoff, c.fever);
        EXPECT_EQ(world().BG_fever->active_self(), c.fever);
        EXPECT_EQ(world().m_txKuangre->text, c.label);
        EXPECT_EQ(run.find<player>().cantempAutoPlay, c.ad && c.code == 1);
        mark();
        // Asking again while the period runs must give one notice and leave the remaining time as
        // it was.
        world().start_fever(false);
        ASSERT_EQ(events("notice").size(), 1u);
        EXPECT_EQ(events("notice")[0]["value"], notice::running);
        EXPECT_FLOAT_EQ(world().fever_stats, c.seconds);
        // Emptying the timer ends the period within a few frames instead of after minutes of play.
        world().fever_stats = 0;
        run.frames(3);
        EXPECT_FALSE(world().IsInFever);
        EXPECT_FALSE(world().BG_fever->active_self());
        EXPECT_FALSE(run.find<player>().cantempAutoPlay);
        // The kind on offer changes twenty seconds after an advertisement's period; waiting that
        // out here keeps the change from overwriting the next case's code.
        run.frames(20 * 60 + 5);
    }
}

TEST_F(Combat, AfterAnAdvertisementsPeriodTheOtherKindIsOfferedTwentySecondsLater) {
    world().WatchAdCode = 1;
    world().FeverCallBack();
    world().fever_stats = 0;
    run.frames(3);
    EXPECT_FALSE(world().drinkbtn->active_self());
    // With the three frames above this makes 1143, short of the 1200 in twenty seconds, so the
    // code must still be 1; the 65 frames after it pass that mark.
    run.frames(19 * 60);
    EXPECT_EQ(world().WatchAdCode, 1);
    run.frames(60 + 5);
    EXPECT_EQ(world().WatchAdCode, 0);
    EXPECT_EQ(run.store().get(keys::adcode), 0);
    EXPECT_TRUE(world().drinkbtn->active_self());
    // The button shown is the one whose index equals the new code, 0.
    EXPECT_TRUE(world().watchadbtn[0]->active_self());
    EXPECT_FALSE(world().watchadbtn[1]->active_self());
}

}  // namespace
}  // namespace game::test
