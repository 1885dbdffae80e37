// Every animator controller the game ships reads, with the game's own state behaviours known.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/animator_controller.hpp"
#include "engine/scene/assets.hpp"
#include "tests/game/support/source_dir.hpp"

namespace game {
namespace {

TEST(AnimatorControllerFiles, EveryControllerOfTheGameReads) {
    const std::filesystem::path repo = game::test::source_dir();
    eng::Assets assets;
    assets.scan(repo / "data", repo / "assets");
    for (const std::string& name : assets.names(eng::AnimatorControllerName::kind)) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(eng::read_animator_controller(*assets.file("animator", name), assets));
    }
}

}  // namespace
}  // namespace game
