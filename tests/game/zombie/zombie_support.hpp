#pragma once
// A started game for the zombie's tests, with the looks they read.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "tests/game/support/game_run.hpp"

namespace game::test {

class ZombieGame : public ::testing::Test {
protected:
    void SetUp() override { run.start(); }
    world_stats& world() { return run.world(); }
    eng::Object& object(const std::string& path) {
        eng::Object* o = run.engine().scene()->Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shown(const eng::Ref<eng::Object>& o) { return o && o->active_self(); }
    bool screen_shown(int32_t screen) { return shown(world().ui_arr.at(screen)); }
    game::zombie_stats& form(int32_t group, int32_t f) {
        return run.tables().zombie_group_arr.at(group).zombie_group_arr.at(f);
    }
    /// Starts a change of vaccine kind `kind`, as making a vaccine does.
    void start_change(int32_t kind) {
        world().zombie_change_group = kind;
        world().start_zombie_change(kind);
    }
    /// The next form drawn is `f`.
    void next_form(int32_t f) { run.engine().random().queue({static_cast<double>(f)}); }
    void seconds(int s) { run.frames(60 * s); }
    bool countdown_shown() { return shown(run.tables().zombie_waiting_time.back()); }
    std::string text_of(const eng::Ref<eng::Text>& t) { return t ? t->text : "<none>"; }
    GameRun run;
};

}  // namespace game::test
