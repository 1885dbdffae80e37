// The town's own motion: the street's windmill turns, clouds drift over the open skies and
// the standing hero breathes, all on game time, so a paused game (time scale 0) holds them.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/game_run.hpp"

namespace game::test {
namespace {

TEST(TownMotion, TheWindmillTurnsCloudsDriftAndTheHeroBreathesUntilTheGamePauses) {
    GameRun run;
    run.start();
    eng::Scene& scene = *run.engine().scene();
    eng::Object* sails = scene.Find("/Town/Area20/Sails");
    eng::Object* figure = scene.Find("/Player/figure");
    eng::Object* cloud = scene.Find("/Town/Area20/Clouds/Cloud_0");
    ASSERT_TRUE(sails && figure && cloud);
    EXPECT_EQ(scene.Find("/Town/Area22/Clouds"), nullptr) << "the home is indoors";
    const auto turn = [&] {
        return sails->Find("day")->GetComponent<eng::SpriteRenderer>()->rotation;
    };
    const auto height = [&] { return figure->localScale.y; };

    const float turned = turn(), stood = height(), drifted = cloud->localPosition.x;
    run.frames(20);
    EXPECT_NE(turn(), turned);
    EXPECT_GT(cloud->localPosition.x, drifted) << "clouds drift with the wind, left to right";
    EXPECT_NE(height(), stood) << "standing, he breathes";
    // Every phase's sails turn together, so the evening's cover the day's exactly.
    for (const char* phase : {"evening", "night"})
        EXPECT_EQ(sails->Find(phase)->GetComponent<eng::SpriteRenderer>()->rotation, turn());

    run.engine().time().time_scale = 0;
    const float held_turn = turn(), held_height = height(), held_x = cloud->localPosition.x;
    run.frames(30);
    EXPECT_EQ(turn(), held_turn);
    EXPECT_EQ(cloud->localPosition.x, held_x);
    EXPECT_EQ(height(), held_height);
    run.engine().time().time_scale = 1;
}

}  // namespace
}  // namespace game::test
