// The condition check: bounds, the status texts and gauges, the alarms, the face, the
// collapse and what it stores.

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "tests/game/condition/condition_support.hpp"

namespace game::test {
namespace {

// Writes health, food, water and generator values into the world, runs check_PlayerhelthData() and
// compares what it bounds, draws, raises as alarms and opens as screens. The later tests reach the
// same condition values by other ways, a clock second through time_status_value() or a bullet's
// contact, and also look in the store to see that the result was written there. Pocket items act
// through check_pocket(), which must run after a slot is changed by hand.
class ConditionCheck : public ConditionTest {};

TEST_F(ConditionCheck, BoundsHealthTheZombiesValuesAndTheGenerator) {
    struct Case {
        float hp, food, water, generator;
        float want_hp, want_food, want_water, want_generator;
    };
    stats().hplevelplus = 10;
    stats().player_arr[0].player_skilllevel = 3;  // maximum 150
    // The rows go above the limits, exactly on them, below zero and inside them. The last shows
    // that small values such as 0.01 are neither rounded nor cut to zero.
    const Case cases[] = {
        {151, 101, 100.5f, 1001, 150, 100, 100, 1000},
        {150, 100, 100, 1000, 150, 100, 100, 1000},
        {-3, -0.1f, -5, -1, 0, 0, 0, 0},
        {80, 50, 0.01f, 0.5f, 80, 50, 0.01f, 0.5f},
    };
    for (const Case& c : cases) {
        world().player_HP = c.hp;
        world().zombie_food = c.food;
        world().zombie_water = c.water;
        world().generator = c.generator;
        world().check_PlayerhelthData();
        EXPECT_FLOAT_EQ(world().player_HP, c.want_hp) << "health " << c.hp;
        EXPECT_FLOAT_EQ(world().zombie_food, c.want_food) << "food " << c.food;
        EXPECT_FLOAT_EQ(world().zombie_water, c.want_water) << "water " << c.water;
        EXPECT_FLOAT_EQ(world().generator, c.want_generator) << "generator " << c.generator;
        // The row that ends with zero health also collapses him, so the screen is closed before
        // the next row.
        world().ui_clear();
    }
}

TEST_F(ConditionCheck, HealthTextAlarmAndFaceFollowTheirThresholds) {
    struct Case {
        float hp;
        const char* text;
        bool alarm;
        const char* face;
    };
    // The thresholds differ in whether they include their own value: the text turns red at 25, the
    // alarm starts only below 25, and the face changes at 45 and again at 15. The text rounds, so
    // 24.9 reads 25 while its alarm is already on.
    const Case cases[] = {
        {120, "120/120", false, "hud/player_face_well"},
        {45.1f, "45/120", false, "hud/player_face_well"},
        {45, "45/120", false, "hud/player_face_tired"},
        {25.5f, "26/120", false, "hud/player_face_tired"},
        {25, "<color=red>25</color>/120", false, "hud/player_face_tired"},
        {24.9f, "<color=red>25</color>/120", true, "hud/player_face_tired"},
        {15.1f, "<color=red>15</color>/120", true, "hud/player_face_tired"},
        {15, "<color=red>15</color>/120", true, "hud/player_face_exhausted"},
    };
    for (const Case& c : cases) {
        world().player_HP = c.hp;
        world().check_PlayerhelthData();
        EXPECT_EQ(text(world().text_plyer_status[0]), c.text) << c.hp;
        EXPECT_EQ(is_shown(world().player_status_alarm[0]), c.alarm) << c.hp;
        EXPECT_EQ(world().player_face->sprite.name, c.face) << c.hp;
        // The bar uses the health before rounding, so 45.1 fills 45.1 / 120 although the text says
        // 45.
        EXPECT_FLOAT_EQ(world().hud_bar[0]->fillAmount, c.hp / 120) << c.hp;
    }
}

TEST_F(ConditionCheck, TheZombiesBarsTextsAndTheGeneratorBar) {
    world().zombie_food = 62.4f;
    world().zombie_water = 7.5f;
    world().generator = 250.6f;
    // A height other than 1 shows that the check changes only the width.
    world().ZHP_bar->localScale = {1, 0.7f, 1};
    world().check_PlayerhelthData();
    EXPECT_EQ(text(world().text_plyer_status[1]), "62%");
    EXPECT_EQ(text(world().text_plyer_status[2]), "8%");
    EXPECT_EQ(text(world().text_plyer_status[4]), "251/1000") << "the generator's own number";
    EXPECT_EQ(text(world().text_info_food_water), "62%\n8%");
    // Bars and texts do not share their numbering: entry 4 is food among the bars but the
    // generator among the texts.
    for (size_t gauge : {1, 4}) EXPECT_FLOAT_EQ(world().hud_bar[gauge]->fillAmount, 0.624f);
    for (size_t gauge : {2, 5}) EXPECT_FLOAT_EQ(world().hud_bar[gauge]->fillAmount, 0.075f);
    const eng::Vec3 scale = world().ZHP_bar->localScale;
    // The width is the share of the generator's 1000: 250.6 / 1000.
    EXPECT_FLOAT_EQ(scale.x, 0.2506f);
    EXPECT_FLOAT_EQ(scale.y, 0.7f);
    EXPECT_FLOAT_EQ(scale.z, 1) << "its depth is left alone";
}

TEST_F(ConditionCheck, TheHungerAlarmAndTheDeadAlarm) {
    struct Case {
        int32_t state;
        float food, water;
        bool hungry_before;
        bool hungry, dead;
    };
    // Either value at 20 or less raises the hunger alarm, and 21 in both clears it. In state 8
    // that alarm stays as it was, on with 50 and 50 and off with 10 and 10, while the dead alarm
    // comes on.
    const Case cases[] = {
        {0, 21, 21, true, false, false}, {0, 20, 50, false, true, false},
        {0, 50, 20, false, true, false}, {8, 50, 50, true, true, true},
        {8, 10, 10, false, false, true},
    };
    for (const Case& c : cases) {
        world().zombie_stats[0] = c.state;
        world().zombie_food = c.food;
        world().zombie_water = c.water;
        world().player_status_alarm[1]->SetActive(c.hungry_before);
        // Starting from the opposite of the wanted result proves that the check sets this alarm in
        // both directions.
        world().player_status_alarm[2]->SetActive(!c.dead);
        world().check_PlayerhelthData();
        EXPECT_EQ(is_shown(world().player_status_alarm[1]), c.hungry)
            << "state " << c.state << ", food " << c.food << ", water " << c.water;
        EXPECT_EQ(is_shown(world().player_status_alarm[2]), c.dead) << "state " << c.state;
    }
}

TEST_F(ConditionCheck, CollapsesAtOrBelowTheThreshold) {
    // Exactly 0.5 still keeps him on his feet; 0.49 does not.
    world().player_HP = 0.5f;
    world().check_PlayerhelthData();
    EXPECT_EQ(shown(), std::set<int>{});
    EXPECT_TRUE(world().time_onoff);

    world().player_HP = 0.49f;
    world().check_PlayerhelthData();
    EXPECT_EQ(shown(), std::set<int>{2});
    EXPECT_FALSE(world().time_onoff);
    EXPECT_EQ(world().chr_attackstop, 1);
    EXPECT_EQ(sounds("effect"), std::vector<int>{3});

    // Checked again while down, it opens the screen and stops the clock again.
    world().ui_clear();
    world().time_onoff = true;
    world().check_PlayerhelthData();
    EXPECT_EQ(shown(), std::set<int>{2});
    EXPECT_FALSE(world().time_onoff);
}

TEST_F(ConditionCheck, EveryClockSecondStoresTheCondition) {
    world().playerGPS = 3;
    world().player_HP = 70;
    world().zombie_food = 40;
    world().zombie_water = 30;
    world().generator = 10;
    world().time_status_value();
    // One second at this place takes 0.28 health, 0.03 food and 0.045 water and leaves the
    // generator alone. Reading the store rather than the world proves that the new values were
    // saved.
    EXPECT_FLOAT_EQ(run.store().real(keys::Player_HP), 69.72f);
    EXPECT_FLOAT_EQ(run.store().real(keys::Zombie_food), 39.97f);
    EXPECT_FLOAT_EQ(run.store().real(keys::Zombie_water), 29.955f);
    EXPECT_FLOAT_EQ(run.store().real(keys::Generator), 10);
}

TEST_F(ConditionCheck, TheHealthItemSlowsTheFieldDrain) {
    world().playerGPS = 3;
    world().player_HP = 70;
    put_pocket(5, 22);
    world().check_pocket();
    world().time_status_value();
    // With the item the second costs 0.21 instead of 0.28.
    EXPECT_FLOAT_EQ(world().player_HP, 69.79f);
    slots().pocket_arr[5].stats = 0;
    world().check_pocket();
    world().time_status_value();
    // Once the slot is empty and checked again, the full 0.28 returns: 69.79 - 0.28 = 69.51.
    EXPECT_FLOAT_EQ(world().player_HP, 69.51f);
}

TEST_F(ConditionCheck, ABulletsDamageIsCheckedAndStoredAtOnce) {
    eng::Object& bullet = run.engine().scene()->CreateObject("bullet");
    bullet.set_tag("bullet");
    bullet.AddComponent<eng::BoxCollider2D>()->isTrigger = true;
    const auto shoot = [&](float hp) {
        // The bullet waits far off while he is placed and his health is set, then moves onto him;
        // the two frames let the physics report the contact.
        bullet.localPosition = {area_x(20) + 30, 1, 0};
        stand_clear();
        world().player_HP = hp;
        bullet.localPosition = {body().position().x, 1, 0};
        run.frames(2);
    };
    stats().player_def = 3;
    shoot(50);
    // The hit costs 7 with a defence of 3.
    EXPECT_FLOAT_EQ(world().player_HP, 43);
    EXPECT_FLOAT_EQ(run.store().real(keys::Player_HP), 43);
    EXPECT_EQ(text(world().text_plyer_status[0]), "43/120");
    EXPECT_EQ(shown(), std::set<int>{});

    shoot(5);
    // The same hit would leave 5 - 7 = -2, which the check raises to zero before he collapses.
    EXPECT_FLOAT_EQ(world().player_HP, 0) << "bounded";
    EXPECT_EQ(shown(), std::set<int>{2}) << "and he collapses";
    EXPECT_EQ(world().chr_attackstop, 1);
}

}  // namespace
}  // namespace game::test
