#pragma once
// The world: the shared game state (money, clock, hero and zombie condition, location,
// flags), the start-up routine that loads the save data and brings every subsystem into
// a consistent state over five frames, the camera that follows the hero, and the saves
// and loads around going to the background, coming back and quitting.
//
// Implementation by topic: world_state.cpp (the description), world_startup.cpp
// (creation, start, Start_List), world_save.cpp and world_load.cpp (the save data),
// world_day.cpp (the day count), world_lifecycle.cpp (every frame, pause, resume, quit).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/routine/routine.hpp"

namespace eng {
class Object;
}

namespace game {

class world_stats : public eng::Component {
    ENG_COMPONENT(world_stats)
public:
    // Money (read and written freely; check_moneyData refreshes and saves).
    int64_t gold = 0;
    int32_t dia = 0;
    int32_t drug = 0;
    int64_t savings = 0;                  ///< coins in the bank
    std::array<float, 8> guem_ri_data{};  ///< the bank's last four daily results
    int32_t enter_num_stats = 0;          ///< mode of the amount keypad
    std::string enter_num = "0";          ///< digits of the amount keypad
    // Clock.
    int32_t day = 0;
    bool time_onoff = true;  ///< the clock runs
    int32_t time_stats = 0;  ///< phase of the day, 0 to 3
    int64_t Interval = 0;    ///< seconds the game was away, 0 to 100000
    int32_t dateString = 0;  ///< the last computed calendar timestamp
    int32_t year = 0, mouth = 0, day1 = 0, hour = 0, min = 0, sec = 0;
    std::string timeURL;       ///< the time service (configuration, set in the scene)
    int32_t coins_time = 180;  ///< seconds left on the free-coins count-down
    // The hero.
    float player_HP = 0;
    float player_weight = 0;
    float trash_stauts = 0;      ///< the load level drawn on the cart
    int32_t chr_attackstop = 0;  ///< 1 while the hero may not act
    // The zombie: [0] her state, [1] her form within the state's group.
    std::array<int32_t, 2> zombie_stats{};
    int32_t zombie_change_time = 0;
    int32_t zombie_change_group = 0;
    int32_t zombie_change_ing = 0;
    float zombie_food = 0;
    float zombie_water = 0;
    float generator = 0;  ///< the life generator, 0 to 1000
    // Economy.
    std::array<int32_t, 3> machine_level{};
    int32_t use_cart = 0;
    int32_t buy_pocket_sheet_data = 0;  ///< pocket sheets bought, 0 to 2
    int32_t tmp_all_sellprice = 0;      ///< the junk shop's sale total
    // Where the hero is and what he does.
    int32_t playerGPS = 0;          ///< his area: 0 to 12 field, 20 and 21 sheltered, 22 home
    int32_t playerGPS_target = 0;   ///< the area of the spot he stands on
    int32_t cameralimit_stats = 0;  ///< 1 while he is inside a camera-limit zone
    float chr_movestats = 0;
    int32_t attack_on = 0;
    float fever_stats = 0;  ///< fever seconds left
    bool fever_onoff = false;
    bool IsInFever = false;
    bool m_bIsWatchAdFever = false;
    float m_fTotalTime = 0;
    int32_t safe_broke = 0;
    // Advertisements and rewards.
    int32_t ADdelay = 0;
    int32_t ADdelay_onoff = 0;
    int32_t vaccine_playAD = 0;
    int32_t WatchAdCode = 1;
    int32_t variety = -1;
    int32_t count = 0;
    int32_t IsShowDrinkBtn = 0;
    int32_t ui_navi = 0;  ///< 1 once a screen opens
    // The screen, measured at creation.
    float i_width = 0, i_height = 0;
    float Device_resolution = 0;  ///< width divided by height
    bool isLangTranditional = false;

    // Scene objects.
    eng::Ref<eng::Object> cam;                      ///< follows the hero
    std::vector<eng::Ref<eng::Object>> watchadbtn;  ///< 0, 1 the fever offers, 2 free coins
    eng::Ref<eng::Object> firFrame;
    eng::Ref<eng::Object> btnTujian;
    eng::Ref<eng::Object> christmasGift;  ///< the seasonal gift button
    eng::Ref<eng::Object> final_monster;  ///< hidden once the ending has been reached
    /// The template copied by the diary's rewards, loaded at start.
    eng::Ref<eng::Object> unlock_reward_icon;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Start-up, five steps, each after the end of the previous step's frame.
    eng::Routine Start_List();

    void day_reset();
    void check_day();

    void Save_invendata();
    void Save_poketdata();
    void Save_playerdata();
    void Save_questdata();
    void Save_machinedata();
    void Save_zombiedata();
    void Save_playerhelthdata();
    void Save_zombie_changing();
    void Save_systemdata();

    void Load_playerdata();
    void Load_playerdata_sub();
    void Load_invendata();
    void Load_poketdata();
    void Load_questdata();
    void Load_machinedata();
    void Load_zombiedata();
    void Load_playerhelthdata();
    void Load_systemdata();
    void Load_zombie_stats();

private:
    void start_step0();
    void start_step1();
    void start_step2();
    void start_step3();
    void start_step4();
    void fit_tall_screen();
    void follow_hero();
    void leave();
    void come_back();

    /// The loads of start-up steps 0 to 2 have run: the state is the saved one, so it may
    /// be saved again.
    bool loaded_ = false;
};

}  // namespace game
