// A scene file sets bodies, colliders, animators and audio sources by their described names,
// and the three work together from the first frame.
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/scene_loader.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// Writes a scene as JSON text to disk, has SceneLoader build it under a TestEngine's root and
// checks how the components behave or how the load fails. The temporary directory is static, made
// at the first call and shared by later ones, so a name used twice would overwrite the earlier
// file. The hero test depends on its order: load, awaken, look up the hero, then run frames.
std::filesystem::path write_scene(const std::string& name, const std::string& text) {
    static const test_support::TempDir dir("scrapheart-physics-scene");
    const auto file = dir / (name + ".json");
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the caller loads the file.
    std::ofstream(file) << text;
    return file;
}

TEST(PhysicsScene, FieldsLoadByNameAndTheHeroLandsAnimatedWithItsMusic) {
    TestEngine t;
    const auto file = write_scene("hero", R"({"objects": [
        {"name": "ground", "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
        {"name": "hero", "tag": "Player", "position": [0, 2],
         "components": [
           {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1, "drag": 0.5,
            "freezeRotation": true},
           {"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 0], "friction": 0.2},
           {"type": "Animator", "controller": "anim/hero", "speed": 2},
           {"type": "AudioSource", "clip": "test/tone", "loop": true, "volume": 0.5}]}]})");
    SceneLoader(t.engine.assets()).load(file, t.scene().root(), t.scene());
    t.scene().awaken(t.scene().root());
    Object& hero = *t.scene().Find("/hero");
    EXPECT_TRUE(hero.GetComponent<AudioSource>()->isPlaying);  // plays on awake
    t.frames(120);
    // The ground's box is 1 high, so around the origin its top is at 0.5; a circle of radius 0.5
    // resting there has its centre at 1.0.
    EXPECT_NEAR(hero.localPosition.y, 1.0f, 0.03f);
    EXPECT_EQ(hero.GetComponent<CircleCollider2D>()->attachedRigidbody(),
              hero.GetComponent<Rigidbody2D>());
    EXPECT_EQ(hero.GetComponent<Animator>()->state(), "idle");
}

TEST(PhysicsScene, AMissingControllerFailsTheLoad) {
    TestEngine t;
    const auto file = write_scene("missing", R"({"objects": [{"name": "pile",
        "components": [{"type": "Animator", "controller": "anim/none"}]}]})");
    // Caught by hand because the message is checked as well as the type.
    try {
        SceneLoader(t.engine.assets()).load(file, t.scene().root(), t.scene());
        FAIL() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Animator.controller: no animator named"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace eng::test
