// The hero walks by the keyboard's axis or the stick at the speed his stats give, whatever
// the push; he turns, lights the mark of his way and feeds the animators; a swing or a
// collapse holds him; let go, he comes to rest by himself.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/ui/rect_transform.hpp"
#include "field_support.hpp"
#include "game/core/ids.hpp"
#include "game/field/player_stats.hpp"

namespace game::test {
namespace {

using Phase = eng::PointerEvent::Phase;

class HeroWalk : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        stand_clear();
    }
    float knob_x() {
        return at("/HUD/Stick/Knob").GetComponent<eng::RectTransform>()->anchoredPosition.x;
    }
};

TEST_F(HeroWalk, SpeedFollowsTheStatsAndOnlyTheSignOfThePush) {
    // The scene's player_speed is 2.5 and speedlevelplus 0.08.
    struct Case {
        const char* name;
        float axis;
        bool fever;
        float speed_down;
        int skill;
        float items;
        float velocity;
    };
    const Case cases[] = {
        {"right", 1, false, 1, 0, 0, 2.5f},
        {"left", -1, false, 1, 0, 0, -2.5f},
        {"a weak push", 0.1f, false, 1, 0, 0, 2.5f},
        {"fever", 1, true, 1, 0, 0, 2.75f},
        {"overloaded", -1, false, 0.6f, 0, 0, -1.5f},
        {"overloaded in fever", 1, true, 0.6f, 0, 0, 1.65f},
        {"skill 5 and speed items", -0.3f, false, 1, 5, 0.3f, -3.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player_stats& stats = run.hero();
        world().fever_onoff = c.fever;
        stats.speed_down = c.speed_down;
        stats.player_arr[2].player_skilllevel = c.skill;
        stats.itemeffect_speed = c.items;
        hold(c.axis);
        run.frames(1);
        EXPECT_NEAR(rb().velocity.x, c.velocity, 1e-5);
        EXPECT_EQ(rb().velocity.y, 0);
        const bool left = c.velocity < 0;
        EXPECT_EQ(world().chr_movestats, left ? 1 : 2);
        EXPECT_EQ(hero().object().localScale.x, left ? -1 : 1);
        EXPECT_EQ(hero().frame_talk->localScale, hero().object().localScale);
        EXPECT_EQ(picture("/HUD/Stick/Left"), left ? "hud/stick_left_lit" : "hud/stick_left");
        EXPECT_EQ(picture("/HUD/Stick/Right"), left ? "hud/stick_right" : "hud/stick_right_lit");
        EXPECT_EQ(hero().anim->GetFloat("movestats"), world().chr_movestats);
        EXPECT_EQ(hero().anim_cart->GetFloat("movestats_cart"), world().chr_movestats);
        EXPECT_EQ(hero().anim_trash->GetFloat("movestats"), world().chr_movestats);
    }
}

TEST_F(HeroWalk, TheStickReadsAcrossItsWidthAndMovesItsKnob) {
    // The stick is 240 wide with its reference point on the right edge; the knob travels a
    // third of the width per unit of push.
    struct Case {
        float at;
        float input;
        float velocity;
    };
    const Case cases[] = {
        {0.55f, 0.1f, 2.5f}, {0.45f, -0.1f, -2.5f}, {1, 1, 2.5f},
        {0, -1, -2.5f},      {0.75f, 0.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        pointer("/HUD/Stick", Phase::Down, c.at);
        run.frames(1);
        EXPECT_NEAR(stick().inputvector.x, c.input, 1e-5);
        EXPECT_NEAR(knob_x(), c.input * 80, 1e-3);
        EXPECT_NEAR(rb().velocity.x, c.velocity, 1e-5);
        pointer("/HUD/Stick", Phase::Up, c.at);
    }
    // Dragged beyond its edge the push stays at full length.
    pointer("/HUD/Stick", Phase::Down, 0.9f);
    pointer("/HUD/Stick", Phase::Drag, 1.6f);
    EXPECT_FLOAT_EQ(stick().inputvector.x, 1);
    EXPECT_FLOAT_EQ(knob_x(), 80);
}

TEST_F(HeroWalk, ThePushedStickSpeaksOverTheKeyboard) {
    hold(1);
    pointer("/HUD/Stick", Phase::Down, 0.2f);
    run.frames(1);
    EXPECT_LT(rb().velocity.x, 0);
    pointer("/HUD/Stick", Phase::Up, 0.2f);
    run.frames(1);
    EXPECT_GT(rb().velocity.x, 0);
}

// A screen opened over the stick takes the keys at once, between two readings of one frame,
// and gives them back as soon as it closes.
TEST_F(HeroWalk, AScreenOpenedOverTheStickTakesTheKeysAtOnce) {
    hold(1);
    run.frames(1);
    EXPECT_EQ(stick().Horizontal(), 1);
    world().ui_enter(screen::bag);
    EXPECT_EQ(stick().Horizontal(), 0);
    world().ui_clear();
    EXPECT_EQ(stick().Horizontal(), 1);
}

TEST_F(HeroWalk, LettingGoStopsTheWalkAndHeComesToRest) {
    pointer("/HUD/Stick", Phase::Down, 0.9f);
    seconds(1);
    pointer("/HUD/Stick", Phase::Up, 0.9f);
    EXPECT_EQ(world().chr_movestats, 0);
    EXPECT_EQ(stick().inputvector, eng::Vec3{});
    EXPECT_EQ(knob_x(), 0);
    const float let_go = body().position().x;
    seconds(0.5);
    const float stopped = body().position().x;
    EXPECT_LT(stopped - let_go, 0.5f) << "he slides on";
    EXPECT_EQ(rb().velocity.x, 0);
    seconds(1);
    EXPECT_EQ(body().position().x, stopped);
    EXPECT_EQ(hero().anim->GetFloat("movestats"), 0);
    EXPECT_EQ(picture("/HUD/Stick/Right"), "hud/stick_right");
}

TEST_F(HeroWalk, LettingGoOfTheKeysEndsTheWalkAsTheStickDoes) {
    hold(1);
    run.frames(3);
    EXPECT_EQ(world().chr_movestats, 2);
    hold(0);
    run.frames(2);
    EXPECT_EQ(world().chr_movestats, 0);
    EXPECT_EQ(picture("/HUD/Stick/Right"), "hud/stick_right");
    EXPECT_EQ(hero().anim->GetFloat("movestats"), 0);
}

TEST_F(HeroWalk, KeysLetGoWhileTheStickIsHeldLeaveTheStickInCharge) {
    pointer("/HUD/Stick", Phase::Down, 0.9f);
    hold(-1);
    run.frames(2);
    hold(0);
    run.frames(2);
    EXPECT_EQ(world().chr_movestats, 2);
    EXPECT_GT(rb().velocity.x, 0);
}

TEST_F(HeroWalk, WhileHeMayNotActTheStickNeitherMovesNorTurnsHimButTheMarksRefresh) {
    hold(1);
    run.frames(3);
    hold(0);
    seconds(1);                 // at rest, facing right
    world().chr_movestats = 2;  // caught by a swing with the walking look on
    world().chr_attackstop = 1;
    hero().show_button(player::left_mark, player::left_lit);
    hero().show_button(player::right_mark, player::right_at_rest);
    const float x = body().position().x;
    hold(-1);
    seconds(0.5);
    EXPECT_EQ(body().position().x, x);
    EXPECT_EQ(hero().object().localScale.x, 1);
    EXPECT_EQ(world().chr_movestats, 2);
    EXPECT_EQ(picture("/HUD/Stick/Left"), "hud/stick_left");
    EXPECT_EQ(picture("/HUD/Stick/Right"), "hud/stick_right_lit");
    world().chr_attackstop = 0;
    run.frames(1);
    EXPECT_EQ(world().chr_movestats, 1);
    EXPECT_EQ(hero().object().localScale.x, -1);
}

}  // namespace
}  // namespace game::test
