// The world's creation, start and start-up routine. Each step relies on the ones before.

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/screen_layout.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"

namespace game {

void world_stats::Awake() {
    engine().target_frame_rate = 60;
    const eng::ScreenSize screen = engine().screen_size();
    i_width = static_cast<float>(screen.width);
    i_height = static_cast<float>(screen.height);
    Device_resolution = i_width / i_height;
    if (SaveStore(engine()).get(keys::get_newyear_gift) == 1 && christmasGift)
        christmasGift->SetActive(false);
    GetTime();
    diary_language_.subscription = engine().localization().subscribe([this] {
        if (loaded_) check_zombie_diary();
    });
}

const Registry& world_stats::registry() const {
    return registry_.get();
}

void world_stats::Start() {
    // Every start-up step relies on the whole registry: without it the game does not start.
    if (!registry().complete) return;
    StartCoroutine("Start_List", Start_List());
    // The diary copies this template; templates are never changed, the Ref only keeps the
    // link safe.
    if (const eng::Object* icon = engine().template_object("unlock_reward_icon"))
        unlock_reward_icon = const_cast<eng::Object*>(icon);
}

eng::Routine world_stats::Start_List() {
    start_step0();
    co_await eng::end_of_frame();
    start_step1();
    co_await eng::end_of_frame();
    start_step2();
    co_await eng::end_of_frame();
    start_step3();
    co_await eng::end_of_frame();
    start_step4();
}

// Layout, language and the hero's saved data.
void world_stats::start_step0() {
    FitScreen();
    SetLanguage();
    InitLocksAndTujian();
    InitWatchCode();
    InitShowDrinkBtn();
    fit_tall_screen();
    language_set();
    singletone::Instance().Check_time_GM();
    check_sound();
    check_hold_punch();
    check_BGM();
    Load_playerdata();
}

// The stored lists and the tutorial's progress.
void world_stats::start_step1() {
    Load_invendata();
    Load_poketdata();
    Load_questdata();
    Load_machinedata();
    Load_zombiedata();
    Load_playerhelthdata();
    registry().tutorial->Load_tuto_completed();
}

// System data, the zombie's state and the derived refreshes.
void world_stats::start_step2() {
    Load_systemdata();
    effect_start();
    Load_zombie_stats();
    loaded_ = true;
    player_stats& hero = *registry().hero_stats;
    hero.check_player_level();
    hero.check_player_stats();
    check_pocket();
    check_inven();
    check_cart();
}

// Every start is a new game day, and the checks that depend on it.
void world_stats::start_step3() {
    day_reset();
    registry().quests->check_all_quest();
    settle_stored_cookie();
    check_moneyData();
    check_PlayerhelthData();
    check_machine();
}

// The timed routines and the first run.
void world_stats::start_step4() {
    StartCoroutine("time_status", time_status());
    StartCoroutine("attack", attack());
    // WAITS-FOR(rewards): time_reward1
    const singletone& settings = singletone::Instance();
    if (settings.first_time == 0) {
        if (settings.On_tutorial == 0) {
            ui_enter(screen::welcome);
            SaveStore store(engine());
            store.set(keys::tutorial_begun, 1);
            store.save();
        }
        registry().tutorial->Load_tuto_completed();
        registry().tutorial->check_tutorial();
    }
    coins_time = 180;
    StartCoroutine("coinsCountTimer", coinsCountTimer());
}

void world_stats::fit_tall_screen() {
    const eng::ScreenSize screen = engine().screen_size();
    const bool tall = is_tall_screen(screen.width, screen.height);
    // A widget is placed by its anchored position (its local position is not used on a
    // canvas); any other object by its local position.
    const auto move = [](const eng::Ref<eng::Object>& object, float dy) {
        if (!object) return;
        if (auto* widget = object->GetComponent<eng::RectTransform>())
            widget->anchoredPosition.y += dy;
        else
            object->localPosition.y += dy;
    };
    if (tall) {
        for (const eng::Ref<eng::Object>& button : watchadbtn) move(button, -16);
        move(firFrame, -16);
        move(btnTujian, -16);
        move(christmasGift, 3);
    }
    if (watchadbtn.size() > 2) move(watchadbtn[2], -6);
}

}  // namespace game
