#pragma once
// The world: the shared game state (money, clock, hero and zombie condition, location,
// flags), the start-up routine that loads the save data and brings every subsystem into
// a consistent state over five frames, the camera that follows the hero, and the saves
// and loads around going to the background, coming back and quitting.
//
// Implementation by topic, each in the folder of the subsystem that owns it:
// core/world_state.cpp (the description), core/world_startup.cpp (creation, start,
// Start_List), core/world_save.cpp and core/world_load.cpp (the save data),
// core/world_day.cpp (the day count), core/world_lifecycle.cpp (every frame, pause, resume,
// quit), core/world_clock.cpp (the day clock, beside the hero's condition),
// core/world_settings.cpp (settings, language and sound), economy/world_money.cpp and
// economy/world_bank.cpp (money and the bank), ui/world_screens.cpp (screens and
// navigation), field/world_notices.cpp (notices and effects), core/world_condition.cpp
// (the hero's condition), economy/world_inventory.cpp (the inventory, the pocket and the
// cart), zombie/world_change.cpp, zombie/world_forms.cpp and zombie/world_diary.cpp (the
// zombie's change, forms and diary).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/reflect/type.hpp"
#include "engine/routine/routine.hpp"
#include "engine/text/localization.hpp"
#include "game/core/registry.hpp"
#include "game/ui/talk_target.hpp"

namespace eng {
class Animator;
class Image;
class Object;
class Localize;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace game {

class ImageLacation;
class battle_script;
class player;
class player_stats;
class all_stats;
class inven_stats;
class quest_stats;
class Tutorial_script;
class ZombieLook;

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
    float generator = 0;  ///< the life generator, 0 to generator_full
    static constexpr float generator_full = 1000;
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

    // The action button's icon: action_icon 0 swing, 1 talk or enter, 2 travel.
    eng::Ref<eng::Object> actionbutton_icon;
    std::array<eng::Sprite, 3> action_icon{};
    /// 1 and 2 are hidden while an auto-play period gives auto-attack; 3 is the hint shown
    /// when an advertisement period starts.
    std::vector<eng::Ref<eng::Object>> autoplayhint;

    // Scene objects.
    eng::Ref<eng::Object> cam;      ///< follows player_
    eng::Ref<eng::Object> player_;  ///< the hero object the camera follows
    // WAITS-FOR(rewards): watchadbtn, firFrame and christmasGift set in the scene with the
    // HUD's reward buttons
    std::vector<eng::Ref<eng::Object>> watchadbtn;  ///< 0, 1 the fever offers, 2 free coins
    eng::Ref<eng::Object> firFrame;
    eng::Ref<eng::Object> btnTujian;
    eng::Ref<eng::Object> christmasGift;  ///< the seasonal gift button
    eng::Ref<eng::Object> final_monster;  ///< hidden once the ending has been reached
    /// The template copied by the diary's rewards, loaded at start.
    eng::Ref<eng::Object> unlock_reward_icon;
    // The field: the loot row (pictures, then amounts), the hit-point bar frames by grade
    // and the digit pictures of the payouts.
    std::array<eng::Ref<eng::Object>, 5> itemget_object{};
    std::array<eng::Ref<eng::Text>, 5> itemget_text{};
    std::vector<eng::Sprite> object_hpbar_frame;
    std::array<eng::Sprite, 10>
        num_image{};  ///< digit pictures 0 to 9 (also the change count-down)

    // ---- Money and bank (economy/world_money.cpp, economy/world_bank.cpp) ----
    eng::Ref<eng::Text> text_gold;  ///< the main screen's three counters
    eng::Ref<eng::Text> text_dia;
    eng::Ref<eng::Text> text_drug;
    /// [0] to [7] the bank's history in guem_ri_data's order, [8] the savings.
    std::array<eng::Ref<eng::Text>, 9> text_savings{};
    eng::Ref<eng::Text> text_enter_num;        ///< the keypad's display
    eng::Ref<eng::Localize> enter_num_prompt;  ///< asks for a deposit or a withdrawal

    /// Redraws the counters, records the highest coin count for the leaderboard and stores
    /// the money; every change of money ends with it.
    void check_moneyData();
    /// The bank's daily result on the savings, and the bank's texts redrawn.
    void bank_guem_ri_oneshot();
    /// A new daily result for 5 diamonds, twice per 24-hour window at most.
    void RefreshBank();
    /// Opens the keypad: 0 deposit, 1 withdraw.
    void btn_enter_num(int32_t a);
    void btn_num(int32_t a);  ///< a digit key, 0 to 9
    void defult_enter_num();
    void input_num(int32_t a);
    void ok_enter_num();
    void ShowLeaderboard();
    static void describe_money(eng::TypeBuilder<world_stats>& t);

    // ---- The day clock (core/world_clock.cpp) ----
    /// [0] the moving marker, [1] the day's start, [2] its end, [3] to [5] the starts of
    /// evening, night and deep night; only their world x counts.
    std::array<eng::Ref<eng::Object>, 6> time_dot{};
    eng::Ref<eng::SpriteRenderer> BG;                    ///< the sky behind the town
    std::array<eng::Sprite, 3> BG_arr{};                 ///< day, evening, night
    std::vector<eng::Ref<eng::Object>> icon_night_open;  ///< shown from evening on
    std::vector<eng::Ref<eng::Object>> tmp_night_arr;    ///< shown only at night
    /// The townspeople: 0 to 3 stand every day, the others by chance.
    std::vector<eng::Ref<eng::Object>> tmp_npc_arr;
    std::vector<eng::Ref<eng::Object>> tmp_inicon_arr;  ///< shown by day, hidden at night
    eng::Ref<eng::Object> deepnight;                    ///< the deep-night overlay
    std::vector<eng::Ref<eng::Object>> tmp_object_arr;  ///< the optional junk piles
    std::vector<eng::Ref<eng::Object>> tmp_safe_arr;
    std::vector<eng::Ref<eng::Object>> object_arr;  ///< every field object
    eng::Ref<eng::Object> npc_buy_food_boy;         ///< stands on days 1 to 5
    eng::Ref<eng::Object> npc_coin_to_gems;         ///< stands on odd days
    std::vector<eng::Ref<eng::Object>> gage_up;     ///< [0] shown while health rises at home
    eng::Ref<eng::Text> text_day;

    /// The one-second clock: the body tick and the day tick while time_onoff.
    eng::Routine time_status();
    void time_status_value();
    void time_day_value();
    /// A running battle's enemy hits the hero: its attack beyond his defence, at least 1.
    void enemy_hit(const battle_script& battle);
    void check_BG_npc();  ///< the phase from the marker's position
    void night_npcoff();
    void SetBuyFoodBoyState(bool isActive);
    void SetCoinsNpcState(bool isActive);
    /// The time request; its completion, whatever the answer, runs SplitTime.
    void GetTime(bool isZero = false);
    /// The device's local date into year … sec and dateString (seconds from 1970-01-01
    /// 08:00:00; the local midnight when isZero). The reply is not read.
    void SplitTime(std::string dateTime, bool isZero);
    /// Unix time from the device clock: seconds when bflag, else milliseconds.
    int64_t GetTimeStamp(bool bflag) const;
    /// Minutes (not limited to 59) and seconds, each with at least two digits after its sign:
    /// 3725 → 62:05, -5 → 00:-05.
    static std::string timestring_return(int32_t a);
    /// The free-coins button's count-down.
    eng::Routine coinsCountTimer();
    static void describe_clock(eng::TypeBuilder<world_stats>& t);

    // ---- Screens and navigation (ui/world_screens.cpp) ----
    /// The screens by number (at least 49: 47 and 48 are the rating prompt and link).
    std::vector<eng::Ref<eng::Object>> ui_arr;
    /// The sub-panels of the talk dialog (12) and the repair dialog (35); one shows at a time.
    std::vector<eng::Ref<eng::Object>> ui_arr_sub;
    std::vector<eng::Ref<eng::Object>> interface_arr;  ///< the HUD mode sets, at least 3
    std::vector<eng::Ref<eng::Object>> help_tab;       ///< the help screen's pages
    std::vector<eng::Ref<eng::Object>> help_tab_btn;   ///< the selected look of each page's tab
    std::vector<eng::AudioClip> sound_menu;  ///< by index, on the world's own audio source
    eng::Ref<eng::Object> rateSetup;         ///< the settings' rating button
    eng::Ref<eng::Object> new_zombie_alarm;  ///< the diary button's new-form badge
    eng::Ref<eng::Object> locks;             ///< the lock over the way out of the house
    eng::Ref<eng::Object> gooutGo;           ///< the way out
    eng::Ref<eng::Object> tujianGo;          ///< the diary button
    /// Whom the hero talks to, and what the action button then opens.
    std::vector<talk_target> talk_target_arr;
    /// Set while the timed-reward advertisement is pending; cleared when screen 32 closes.
    static inline bool watchBackHomeAd = false;

    /// Shows screen `a` and its companions, closing every other screen first unless `a` is
    /// one of the overlays 0 and 1.
    void ui_enter(int32_t a);
    void ui_exit(int32_t a);
    /// The way out of the house and the diary button, as the stored "unlock" and "tujian"
    /// say: the tutorial opens both.
    void InitLocksAndTujian();
    void ui_clear();
    void ui_enter_with_sound(int32_t a);
    void ui_enter_with_talk(int32_t a);
    void ui_exit_with_sound(int32_t a);
    void sound_play(int32_t a);
    void ui_sub_enter(int32_t a);
    void interface_btn(int32_t a);
    void btn_help_tab(int32_t a);
    void btn_app_quit();
    /// The talk target named `name`, or null when the table has no row for it.
    const talk_target* talk_target_of(std::string_view name) const;
    /// The action button at a talk target: screens above 25 and screen 15 open with the
    /// screen sound, the others with the talk sound.
    void enter_talk_screen(int32_t a);
    static void describe_screens(eng::TypeBuilder<world_stats>& t);

    // ---- Notices and effects (field/world_notices.cpp) ----
    /// 0 general effects, 1 the notice box, 2 teleport, 3 refresh, 4 not played here,
    /// 5 the banners; their animators are taken by effect_start.
    std::vector<eng::Ref<eng::Object>> effect_object_arr;
    eng::Ref<eng::Animator> anim_effect_00;
    eng::Ref<eng::Animator> anim_effect_01;
    eng::Ref<eng::Animator> anim_effect_02;
    eng::Ref<eng::Animator> anim_effect_03;
    eng::Ref<eng::Animator> anim_effect_04;
    eng::Ref<eng::Animator> anim_effect_05;
    eng::Ref<eng::Object> cookie_animObject;  ///< the fortune cookie's animation
    eng::Ref<eng::Animator> cookie_anim;
    eng::Ref<eng::Text> effect_text;  ///< the notice line
    eng::Ref<eng::Object> drinkbtn;   ///< the drink button, released by any notice

    /// The notice line of kind `a` (game::notice), popped over the game.
    void effect_systemtext(int32_t a);
    /// 0 teleport, 1 sleep, 2 vaccine, 3 loot, 4 fever, 5 money, 6 diamonds, 8 celebration.
    void effect(int32_t n);
    void effect_damage();
    void effect_battle();
    void effect_refresh();
    void effect_success();
    void effect_level();
    void effect_complete();
    void effect_yum();
    /// Takes the effect animators from their objects; start-up runs it before any effect.
    void effect_start();
    static void describe_notices(eng::TypeBuilder<world_stats>& t);

    // ---- The tutorial (game/field/tutorial_repair.cpp) ----
    /// A scene button's way through the tutorial's first step: as if the practice pile broke.
    void AddDrinkTuto();

    // ---- Swings, fever and the stats panel (game/field/world_swing.cpp, world_fever.cpp,
    // world_stats_info.cpp) ----
    eng::Ref<eng::Object> fever_frame;  ///< the period's timer frame
    eng::Ref<eng::Image> fever_gage;
    eng::Ref<eng::Text> m_txEndTime;  ///< the period's time left
    eng::Ref<eng::Text> m_txKuangre;  ///< the period's label
    eng::Ref<eng::Object> BG_fever;   ///< the fever background
    /// The hero stats panel: 0 attack, 1 speed, 2 defence.
    std::array<eng::Ref<eng::Text>, 3> stats_info_text{};
    eng::Ref<eng::Object> btn_hold_punch;         ///< the settings' switch
    eng::Ref<eng::Localize> text_btn_hold_punch;  ///< its label

    /// The swing loop: a swing every 0.6 s while the action button is held.
    eng::Routine attack();
    /// One swing, when the lock is free: locks it, places the hit-box, plays a swing.
    void swing();
    /// A fever (not from an advertisement: monster 44) or an advertisement's period.
    void start_fever(bool iswathcAdd);
    eng::Routine fever();
    void stop_fever();
    /// After an advertisement's period: the other kind of period is offered 20 s later.
    eng::Routine ShowDrinkBtnIE();
    /// The reward of the drink button's advertisement.
    void FeverCallBack();
    void btn_drink();
    void InitWatchCode();
    void InitShowDrinkBtn();
    /// Shows look `num` of the drink button (look 0 when the auto-attack item is owned).
    void InitAdBtn(int32_t num);
    /// Starts the attack bonus for `a` seconds.
    void AD_reward_atk(int32_t a);
    void check_stats_info();
    /// The settings' hold-to-punch switch: toggles and stores the option.
    void setup_hold_punch();
    void check_hold_punch();  ///< the switch's look and label
    static void describe_combat(eng::TypeBuilder<world_stats>& t);

    // ---- Settings, language and sound (core/world_settings.cpp) ----
    eng::Ref<eng::Object> effect_sound_object;  ///< its audio source plays the effect sounds
    std::vector<eng::AudioClip> BGM;            ///< the music tracks, at least 3
    /// The sound switches: [0] and [2] music, [1] and [3] effects (either pair may be absent).
    std::array<eng::Ref<eng::Object>, 4> btn_sound{};
    std::array<eng::Ref<eng::Localize>, 4> text_btn_sound{};  ///< the switches' labels
    /// The switch and language button looks: [0] chosen, [1] off, [2] on or not chosen.
    /// Stands in for the quests' button_arr, which the quests do not carry yet.
    std::array<eng::Sprite, 3> button_arr{};
    eng::Ref<eng::Localize> text_BGM;             ///< names the track playing
    std::vector<eng::Ref<eng::Object>> btn_lang;  ///< one button per language section
    eng::Ref<eng::Object> pop_setup_lang;         ///< the language pop-up
    /// The chosen language's section of Data/language; the game reads no term from it.
    eng::json lang;
    eng::Ref<ImageLacation> m_setImage;  ///< the Traditional Chinese picture set
    eng::Ref<eng::Object> BelowButtons;  ///< layout groups a very wide screen rearranges
    eng::Ref<eng::Object> TopButtons;
    eng::Ref<eng::Object> SubUI;

    void check_sound();
    /// 0 toggles the music, any other value the effect sounds.
    void setup_btn_sound(int32_t a);
    void btn_change_bgm();  ///< the next track: 0, 1, 2, 0
    void check_BGM();       ///< plays the stored track on the camera
    void btn_setup_lang();
    /// Chooses language button `a` and applies its language at once.
    void btn_lang_change(int32_t a);
    void check_lang();
    void language_set();
    void SetLanguage();
    /// The layout of screens wider than 1.99 : 1, once; its scales multiply the groups' own.
    void FitScreen();
    static void describe_settings(eng::TypeBuilder<world_stats>& t);

    // ---- The home machines' panels (world_machines.cpp) ----
    /// The rate counters at home: 0 to 2 machine 0's rate, 3 and 4 machine 1's.
    std::array<eng::Ref<eng::Object>, 5> machine_ani_num{};

    /// Redraws the three machine panels and the counters at home.
    void check_machine();
    void check_machine_ani();
    static void describe_machines(eng::TypeBuilder<world_stats>& t);

    // ---- The zombie: her change, forms and diary (game/zombie/world_change.cpp,
    // world_forms.cpp, world_diary.cpp) ----
    int32_t _needDia = 0;                      ///< diamonds that end the running change at once
    eng::Ref<eng::Image> effect_vaccine_gage;  ///< coloured by the kind of vaccine made
    eng::Ref<ZombieLook> img_new_zombie;       ///< her picture in the new-form window
    eng::Ref<eng::Text> text_new_zombie;       ///< her name there
    eng::Ref<eng::Object> new_zombie_title;    ///< shown there for a form met the first time
    std::array<int32_t, 5> each_achieve{};     ///< forms met in groups 0 to 4
    std::array<eng::Ref<eng::Image>, 5> zombie_diary_gage{};
    eng::Ref<eng::Text> text_diary_achieve;  ///< the share of groups 0 to 4 met
    eng::Ref<eng::Object> perfect_vaccine_frame;
    eng::Ref<eng::Text> text_info_vaccine;
    eng::Ref<eng::Object> finalboss_potal;
    eng::Ref<eng::Object> diary_final_text;
    std::vector<eng::Ref<eng::Object>> diary_pages;     ///< the diary's page of each group
    std::vector<eng::Ref<eng::Object>> diary_page_tab;  ///< the selected look of each tab
    eng::Ref<eng::Text> reward_info_text;               ///< the diamond reward window's line
    eng::Ref<eng::Text> reward_amount_text;             ///< and its amount

    /// Starts a change of vaccine kind `kind` (the caller has set zombie_change_group).
    void start_zombie_change(int32_t kind);
    /// Shows the speed-up button with its price, _needDia.
    void offer_speed_up();
    /// The change's count-down, one step a second.
    eng::Routine zombie();
    void check_zombie_time();
    /// Ends the change: she takes a form of zombie_change_group.
    void stop_zombie();
    /// Pays _needDia diamonds to end the change at the next step.
    void UseDiaToStopZombie();
    /// She dies of hunger and thirst; a running change is lost.
    void zombie_dead();
    void stop_zombie_dead();
    /// Shows her state at home, redraws the diary and saves the state.
    void check_zombie_stats();
    void vaccine_effect_color(int32_t kind);
    /// She takes a random form of `group`; a form met the first time is marked new.
    void zombie_gamble(int32_t group);
    void pop_zombie();
    void result_new(bool isNew);
    void new_alarm_clear();
    /// Redraws every form's page and attaches the rewards still to be taken.
    void check_zombie_diary();
    void zombie_achieve();
    /// The one-time reward of a met form's page.
    void take_form_reward(int32_t group, int32_t form);
    /// Shows the diary's page of group `a`.
    void btn_diary_page(int32_t a);
    static void describe_zombie(eng::TypeBuilder<world_stats>& t);
    // ---- The hero's condition (world_condition.cpp) ----
    /// [0] health, [1] zombie food, [2] zombie water, [3] the load, [4] the generator charge.
    std::vector<eng::Ref<eng::Text>> text_plyer_status;
    /// Gauges: [0] health; [1] and [4] zombie food; [2] and [5] zombie water; [3] the load.
    std::vector<eng::Ref<eng::Image>> hud_bar;
    eng::Ref<eng::Text> text_info_food_water;  ///< the zombie's food and water at home
    eng::Ref<eng::Object> ZHP_bar;             ///< the generator bar, scaled by its fill
    /// [0] low health, [1] zombie hungry or thirsty, [2] zombie dead, [3] overloaded.
    std::vector<eng::Ref<eng::Object>> player_status_alarm;
    eng::Ref<eng::Image> player_face;
    std::array<eng::Sprite, 3> player_face_arr{};  ///< well, tired, exhausted

    /// Bounds, shows and reacts to the hero's health and the zombie's values, then stores
    /// them; every change of them ends with it.
    void check_PlayerhelthData();
    void check_helthData_alarm();
    void check_player_face();
    /// The load against the cart in use: the overload alarm, the slowdown and the heap.
    void check_weight();
    void player_dead();       ///< wakes after a collapse: spot 2, the inventory lost
    void player_sleepopen();  ///< sleeps where the day ended: about half the inventory lost
    void player_sleep();      ///< sleeps at home: full health, nothing lost
    void clear_inven();
    void halfclear_inven();
    /// Throws away inventory slot a (0 to 29) or pocket slot a − 30 (30 to 59).
    void drop_inven(int32_t a);
    /// The maximum health at the hero's health skill.
    float max_health() const;
    static void describe_condition(eng::TypeBuilder<world_stats>& t);

    // ---- Inventory, pocket and cart (world_inventory.cpp) ----
    eng::Ref<eng::Object> lockOne;     ///< over pocket sheet 2
    eng::Ref<eng::Object> lockTwo;     ///< over pocket sheet 3
    eng::Ref<eng::Object> lockTwoBtn;  ///< buys sheet 3
    /// The bag's action buttons: 0 field mode, 1 feed, 2 revive, 3 home mode.
    std::vector<eng::Ref<eng::Object>> inven_btn;
    eng::Ref<eng::Text> text_price_junkshop;
    /// The map markers: 0 to 12 the field areas, 13 every other place.
    std::vector<eng::Ref<eng::Object>> minimee;
    std::array<eng::Sprite, 2> hp_sprite{};  ///< the health bar elsewhere, in the field

    /// Redraws every inventory slot (emptying the stacks that ran out), then stores them.
    void check_inven();
    void check_invenprice();
    /// Values only the pieces that no machine upgrade needs (and no trade takes).
    void check_inventprice_unUseful();
    void clear_inven_unUseful();
    void check_inven_button(int32_t mode);
    /// Redraws every pocket slot, sums the carried gear's effects, then stores the pocket.
    void check_pocket();
    void BuyPacketSheet(int32_t lockNum);
    /// Shows the sheet covers for the sheets bought.
    void check_pocket_sheets();
    void check_cart();
    void check_minimee();
    /// The load: every occupied inventory stack and pocket item by its weight.
    float carried_weight() const;
    static void describe_inventory(eng::TypeBuilder<world_stats>& t);

    // ---- The fortune cookie (economy/fortune_cookie.cpp) ----
    bool cookie_choice = false;  ///< the even-odds cup was taken
    /// The coins paid for the cookie that is being cracked, 0 while none is: the result pays
    /// on this, whatever tier is selected meanwhile.
    int32_t cookie_bet = 0;
    /// Cup 0 wins double at even odds, cup 1 triple at one in three: pays and cracks.
    void btn_cookie_choice(int32_t cup);
    /// The draw, once the cookie's animation has ended.
    void cookie_result_event();
    /// At the start: draws a cookie paid for in an earlier run that ended while it cracked.
    void settle_stored_cookie();
    static void describe_cookie(eng::TypeBuilder<world_stats>& t);

    /// The registry's components the world works with, taken once, when the world starts
    /// or is first used before that. Without every one the world does not start; once
    /// started, it relies on every one.
    const Registry& registry() const;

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
    /// The junk shop's total over the occupied slots that `counts`, and its text.
    template <class Pred>
    void show_sale(Pred counts);
    void follow_hero();
    void leave();
    void come_back();
    /// Puts the cookie under way (or none) into the store; the next money write saves it.
    void store_cookie();

    bool wide_fitted_ = false;  ///< FitScreen has scaled the groups once
    RegistryLink registry_{"world_stats",
                           {Entry::hero, Entry::hero_stats, Entry::tables, Entry::slots,
                            Entry::shops, Entry::quests, Entry::tutorial, Entry::battle}};

    /// The loads of start-up steps 0 to 2 have run: the state is the saved one, so it may
    /// be saved again.
    bool loaded_ = false;
    /// Names in the diary follow the language; a copy of the world subscribes on its own.
    struct LanguageWatch {
        LanguageWatch() = default;
        LanguageWatch(const LanguageWatch&) {}
        LanguageWatch& operator=(const LanguageWatch&) { return *this; }
        eng::Localization::Subscription subscription;
    };
    LanguageWatch diary_language_;
};

}  // namespace game
