// What the world does every frame, and around going to the background, coming back and
// quitting.

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "game/core/screen_layout.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/services/host_platform.hpp"
#include "game/services/vostrelle_external.hpp"

namespace game {

void world_stats::Update() {
    follow_hero();
    // Elsewhere the back key belongs to the screens.
    if (android_host && engine().input().back_pressed()) VostrelleExternal::QuitGame();
}

void world_stats::follow_hero() {
    if (cameralimit_stats != 0 || !cam || !player_) return;
    const eng::Vec3 hero = player_->position();
    cam->set_position({hero.x, hero.y + camera_offset(Device_resolution), 0});
}

void world_stats::OnApplicationPause(bool paused) {
    if (paused)
        leave();
    else
        come_back();
}

void world_stats::OnApplicationQuit() {
    leave();
}

void world_stats::leave() {
    singletone::Instance().Check_lasttime_GM();
    // Before start-up has loaded the state there is nothing of this run to keep, and
    // saving would overwrite the stored game with the fields' initial values.
    if (!loaded_) return;
    check_moneyData();
    Save_playerhelthdata();
    Save_zombie_changing();
    Save_systemdata();
}

void world_stats::come_back() {
    singletone::Instance().Check_time_GM();
    // Start-up has yet to load and credits this Interval itself.
    if (!loaded_) return;
    Load_playerdata_sub();
    Load_playerhelthdata();
    Load_systemdata();
    Load_zombie_stats();
    check_PlayerhelthData();
    // WAITS-FOR(rewards): time_reward
}

}  // namespace game
