// The town's own motion: the street's windmill turns and the standing hero breathes, both on
// game time, so a paused game (time scale 0) holds them where they are.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/game_run.hpp"

namespace game::test {
namespace {

TEST(TownMotion, TheWindmillTurnsAndTheStandingHeroBreathesUntilTheGamePauses) {
    GameRun run;
    run.start();
    eng::Scene& scene = *run.engine().scene();
    eng::Object* sails = scene.Find("/Town/Area20/Sails");
    eng::Object* figure = scene.Find("/Player/figure");
    ASSERT_TRUE(sails && figure);
    const auto turn = [&] {
        return sails->Find("day")->GetComponent<eng::SpriteRenderer>()->rotation;
    };
    const auto height = [&] { return figure->localScale.y; };

    const float turned = turn(), stood = height();
    run.frames(20);
    EXPECT_NE(turn(), turned);
    EXPECT_NE(height(), stood) << "standing, he breathes";
    // Every phase's sails turn together, so the evening's cover the day's exactly.
    for (const char* phase : {"evening", "night"})
        EXPECT_EQ(sails->Find(phase)->GetComponent<eng::SpriteRenderer>()->rotation, turn());

    run.engine().time().time_scale = 0;
    const float held_turn = turn(), held_height = height();
    run.frames(30);
    EXPECT_EQ(turn(), held_turn);
    EXPECT_EQ(height(), held_height);
    run.engine().time().time_scale = 1;
}

}  // namespace
}  // namespace game::test
