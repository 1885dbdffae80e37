// The hero's growth: levels at the gauge's rule, skill steps, the badge and the stats texts.

#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "game/field/player_stats.hpp"
#include "tests/game/screens_support.hpp"

namespace game::test {
namespace {

// Sets the hero's level, experience, points and skills directly, calls the checks or the skill
// button, and compares the numbers with the texts on screen. check_player_level() turns a full
// gauge into a level and points, and btn_stats_up() spends those points on a skill in steps. Both
// refresh the texts they affect, so the tests read the texts straight after the call without
// running a frame.
class Growth : public ScreensTest {
protected:
    player_stats& hero() { return run.hero(); }
    std::string text(const std::string& path) {
        // The path must name an object in the current scene that carries a Text.
        return run.engine().scene()->Find(path)->GetComponent<eng::Text>()->text;
    }
    static constexpr const char* panel = "/ScreenUI/SubUI/hero_stats/frame/content/";
};

TEST_F(Growth, ALevelNeedsItsGaugeAndRaisesAtMostOneLevel) {
    struct Case {
        int32_t level;
        float exp;
        int32_t level_after;
        float exp_after;
        int32_t points_after;
    };
    // Level 1 needs more than 6.5 and is content with 6.6; level 2 needs more than 10.1 and is
    // content with 10.2. What is left over is lost: 20 would cover both levels, yet gives one
    // level, an empty gauge and ten points.
    for (const Case c : {Case{1, 6.5f, 1, 6.5f, 0}, Case{1, 6.6f, 2, 0, 10}, Case{1, 20, 2, 0, 10},
                         Case{2, 10.1f, 2, 10.1f, 0}, Case{2, 10.2f, 3, 0, 10}}) {
        hero().player_level = c.level;
        hero().player_exp = c.exp;
        hero().level_point = 0;
        hero().check_player_level();
        EXPECT_EQ(hero().player_level, c.level_after) << c.level << " " << c.exp;
        EXPECT_FLOAT_EQ(hero().player_exp, c.exp_after) << c.level << " " << c.exp;
        EXPECT_EQ(hero().level_point, c.points_after) << c.level << " " << c.exp;
        // The level stands in two places, the stats panel and the battle screen, and one check
        // must refresh both.
        EXPECT_EQ(text(std::string(panel) + "level"), std::to_string(c.level_after));
        EXPECT_EQ(text("/ScreenUI/SubUI/battle/frame/content/hero_lv"),
                  std::to_string(c.level_after));
    }
}

TEST_F(Growth, SixStepsRaiseASkillOnceAndTheFirstFiveOnlyClick) {
    // A step costs three points, so 18 pay for exactly six and leave none.
    hero().level_point = 18;
    for (int step = 1; step <= 6; ++step) {
        // Marking at each step makes the sound counts below belong to that step alone.
        mark();
        hero().btn_stats_up(1);
        const bool raised = step == 6;
        EXPECT_EQ(hero().player_arr[1].player_skilllevel, raised ? 1 : 0) << step;
        EXPECT_EQ(events("sound").size(), 1u) << step;
        EXPECT_EQ(events("sound")[0]["list"], raised ? "effect" : "menu") << step;
    }
    // The raise does not empty the skill's gauge: 1.4 remains after the sixth step. The tolerance
    // allows for float rounding.
    EXPECT_NEAR(hero().player_arr[1].player_skillexp, 1.4f, 1e-4);
    EXPECT_EQ(hero().level_point, 0);
    EXPECT_EQ(text(std::string(panel) + "skill_1/level"), "<color=#4BCBFFFF>1</color>");
    EXPECT_EQ(text(std::string(panel) + "points"), "0");
}

TEST_F(Growth, TwoPointsHideTheBadgeAndRefuseAStepAndAFullSkillIgnoresTheButton) {
    eng::Object& badge = *hero().icon_levelup;
    // Three points pay for one step, so the badge shows; two do not, so it hides.
    hero().level_point = 3;
    hero().check_icon_levelup();
    EXPECT_TRUE(badge.active_self());
    hero().level_point = 2;
    hero().check_player_stats();
    EXPECT_FALSE(badge.active_self());
    mark();
    hero().btn_stats_up(0);
    ASSERT_EQ(events("notice").size(), 1u);
    // A refused step says why and takes nothing.
    EXPECT_EQ(events("notice")[0]["value"], notice::skillpoint);
    EXPECT_EQ(hero().level_point, 2);

    // With 30 points in hand, a lack of points cannot be what stops the step below; only the full
    // skill can.
    hero().level_point = 30;
    hero().player_arr[2].player_skilllevel = hero().player_arr[2].max_skilllevel;
    hero().check_player_stats();
    EXPECT_EQ(
        text(std::string(panel) + "skill_2/level"),
        "<color=#F3E6D5FF>" + std::to_string(hero().player_arr[2].max_skilllevel) + "</color>");
    EXPECT_TRUE(hero().player_arr[2].max->active_self());
    mark();
    hero().btn_stats_up(2);
    EXPECT_EQ(hero().level_point, 30);
    // Unlike a lack of points, a full skill gives no notice, and not even a click is heard.
    EXPECT_TRUE(events("notice").empty());
    EXPECT_TRUE(events("sound").empty());
}

TEST_F(Growth, ALevelAndASkillSurviveARestart) {
    hero().player_exp = 7;
    hero().check_player_level();
    // The new level gave ten points; eight more make the 18 that six steps cost.
    hero().level_point += 8;
    for (int i = 0; i < 6; ++i) hero().btn_stats_up(0);
    run.restart();
    // hero() asks the run afresh on each call, so these values come from the restarted game.
    EXPECT_EQ(hero().player_level, 2);
    EXPECT_EQ(hero().player_arr[0].player_skilllevel, 1);
    EXPECT_NEAR(hero().player_arr[0].player_skillexp, 1.4f, 1e-4);
    EXPECT_EQ(hero().level_point, 0);
}

TEST_F(Growth, TheStatsTextsInAndOutOfFeverAndBonus) {
    struct Case {
        bool fever;
        int32_t bonus;
        const char* attack;
        const char* speed;
    };
    // Level 1, skill 1 at level 2 (2 each), skill 2 at level 1 (0.08), base 6 and 2.5.
    const Case cases[] = {
        {false, 0, "10<color=cyan>(+0)</color>", "2.58<color=cyan>(+0.00)</color>"},
        {true, 0, "<color=#ffd800>51</color><color=cyan>(+0)</color>",
         "<color=#ffd800>2.83</color><color=cyan>(+0.00)</color>"},
        {false, 1, "<color=#ffd800>111</color><color=cyan>(+0)</color>",
         "2.58<color=cyan>(+0.00)</color>"},
        {true, 1, "<color=#ffd800>152</color><color=cyan>(+0)</color>",
         "<color=#ffd800>2.83</color><color=cyan>(+0.00)</color>"},
    };
    hero().player_arr[1].player_skilllevel = 2;
    hero().player_arr[2].player_skilllevel = 1;
    hero().player_def = 3.5f;
    // The boosts add up: fever puts 41 on the plain attack of 10 and the bonus 101, so both give
    // 10 + 41 + 101 = 152. Speed follows fever alone, from 2.58 to 2.83.
    for (const Case& c : cases) {
        world().fever_onoff = c.fever;
        hero().atk_plus_onoff = c.bonus;
        world().check_stats_info();
        EXPECT_EQ(text(std::string(panel) + "attack/value"), c.attack) << c.fever << c.bonus;
        EXPECT_EQ(text(std::string(panel) + "speed/value"), c.speed) << c.fever << c.bonus;
        // Defence has no base value here, so the whole 3.5 stands in the bracket.
        EXPECT_EQ(text(std::string(panel) + "defence/value"), "0<color=cyan>(+3.5)</color>");
    }
}

}  // namespace
}  // namespace game::test
