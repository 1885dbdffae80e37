#pragma once
// Every entry of the save store: its key, its kind and the value it reads as when it was
// never written (or is unreadable). Together the defaults are the new game. Encrypted text
// entries hold decimal integers, floats ("%.7g") or lists of them joined by ",".

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// An encrypted text entry and the text it reads as when absent or unreadable.
struct TextKey {
    std::string_view name;
    std::string_view fallback;
};

/// An encrypted integer entry.
struct IntKey {
    std::string_view name;
    int32_t fallback;
};

/// A plain integer entry.
struct PlainIntKey {
    std::string_view name;
    int32_t fallback;
};

/// A plain text entry.
struct PlainTextKey {
    std::string_view name;
};

namespace keys {

// Lists of zeros, one value per table element.
inline constexpr std::string_view zeros3 = "0,0,0";
inline constexpr std::string_view zeros8 = "0,0,0,0,0,0,0,0";
inline constexpr std::string_view zeros14 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0";
inline constexpr std::string_view zeros16 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
inline constexpr std::string_view zeros24 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
inline constexpr std::string_view zeros30 =
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// Money, day and hero.
inline constexpr TextKey PlayerGold{"PlayerGold", "11000"};  // 64-bit
/// A fortune cookie paid for and not drawn yet: its stake (0 when none) and 1 for the
/// even-odds cup. Written with the payment and cleared with the result, so a game closed
/// while the cookie cracks draws it at the next start.
inline constexpr TextKey CookieBet{"CookieBet", "0"};
inline constexpr TextKey CookieChoice{"CookieChoice", "0"};
inline constexpr TextKey PlayerDia{"PlayerDia", "30"};
inline constexpr TextKey PlayerDrug{"PlayerDrug", "90"};
inline constexpr TextKey MaxGold{"MaxGold", "0"};
inline constexpr TextKey Savings{"Savings", "0"};  // 64-bit
inline constexpr TextKey Guem_ri{"Guem_ri", zeros8};
inline constexpr TextKey Day{"Day", "0"};
inline constexpr TextKey Player_HP{"Player_HP", "120"};
inline constexpr TextKey Generator{"Generator", "1000"};
inline constexpr TextKey Zombie_food{"Zombie_food", "100"};
inline constexpr TextKey Zombie_water{"Zombie_water", "100"};
inline constexpr TextKey Skilllevel{"Skilllevel", zeros3};
inline constexpr TextKey Skillexp{"Skillexp", zeros3};
inline constexpr TextKey Player_levelpoint{"Player_levelpoint", "0"};
inline constexpr TextKey Player_level{"Player_level", "1"};
inline constexpr TextKey Player_exp{"Player_exp", "0"};
inline constexpr TextKey Atkplus_onoff{"Atkplus_onoff", "0"};
inline constexpr TextKey Atk_plustime{"Atk_plustime", "0"};
inline constexpr TextKey Cartget{"Cartget", "1,0,0,0,0,0,0,0,0,0"};
inline constexpr TextKey Use_cart{"Use_cart", "0"};

// Inventory, pocket, machines, quests.
inline constexpr TextKey Inven_stats{"Inven_stats", zeros30};
inline constexpr TextKey Inven_item{"Inven_item", zeros30};
inline constexpr TextKey Inven_item_num{"Inven_item_num", zeros30};
// A new game's pocket: items 1 and 6 in the first two slots; the loads apply as many
// values as are stored, so these ten cover the first sheet only.
inline constexpr TextKey Poket_stats{"Poket_stats", "1,1,0,0,0,0,0,0,0,0"};
inline constexpr TextKey Poket_item{"Poket_item", "1,6,0,0,0,0,0,0,0,0"};
inline constexpr IntKey Poket_buy_sheet{"Poket_buy_sheet", 0};
inline constexpr TextKey Machine_item00{"Machine_item00", zeros3};
inline constexpr TextKey Machine_item01{"Machine_item01", zeros3};
inline constexpr TextKey Machine_level{"Machine_level", zeros3};
inline constexpr TextKey Quest_stats{"Quest_stats", zeros30};
inline constexpr TextKey Quest_achievement_ing{"Quest_achievement_ing", zeros30};
inline constexpr TextKey Quest_sub_level{"Quest_sub_level", zeros24};
inline constexpr TextKey Quest_sub_now{"Quest_sub_now", zeros24};

// Zombie. The group 4 and group 5 keys are crossed, as stored games have them.
inline constexpr TextKey Zombie_stats0{"Zombie_stats0", "6"};
inline constexpr TextKey Zombie_stats1{"Zombie_stats1", "0"};
inline constexpr TextKey Zombie_changing{"Zombie_changing", "0"};
inline constexpr TextKey Zombie_changing_time{"Zombie_changing_time", "0"};
inline constexpr TextKey Zombie_changing_group{"Zombie_changing_group", "0"};
inline constexpr TextKey Zombie0_open{"Zombie0_open", zeros14};
inline constexpr TextKey Zombie1_open{"Zombie1_open", zeros14};
inline constexpr TextKey Zombie2_open{"Zombie2_open", zeros14};
inline constexpr TextKey Zombie3_open{"Zombie3_open", zeros16};
inline constexpr TextKey Zombie5_open{"Zombie5_open", zeros8};  // group 4
inline constexpr TextKey Zombie4_open{"Zombie4_open", "0"};     // group 5, its one form
/// "Pending" or "Received": whether the diary reward of a form was taken.
inline constexpr std::string_view reward_pending = "Pending";
inline constexpr std::string_view reward_received = "Received";
/// The diary reward key of a form: "zombie" + group + form, in decimal (zombie312).
std::string zombie_reward_key(int group, int form);

// Progress flags, tutorial, settings, clock.
inline constexpr TextKey first_time{"first_time", "0"};
inline constexpr TextKey On_tutorial_v2{"On_tutorial_v2", "0"};
inline constexpr TextKey Tuto_completed{"Tuto_completed", zeros8};
inline constexpr TextKey Repair_machine{"Repair_machine", zeros3};
inline constexpr TextKey Ending_complete{"Ending_complete", "0"};
inline constexpr TextKey lang_num{"lang_num", "0"};
inline constexpr TextKey BGM_onoff{"BGM_onoff", "0"};
inline constexpr TextKey Effect_sound_onoff{"Effect_sound_onoff", "0"};
inline constexpr TextKey Bgm_num{"Bgm_num", "0"};
inline constexpr TextKey Hold_punch{"Hold_punch", "0"};
inline constexpr TextKey Last_playtime_GM{"Last_playtime_GM", "0"};  // 64-bit
inline constexpr TextKey Vaccine_playAD{"Vaccine_playAD", "0"};
inline constexpr TextKey Ad_delay_onoff{"Ad_delay_onoff", "0"};
inline constexpr TextKey Ad_delay{"Ad_delay", "0"};
inline constexpr TextKey hadRate{"hadRate", "false"};  // "true" or "false"

// Plain entries. The advertisement cool-down buttons keep their seconds left under their
// own ids (-1 when none).
inline constexpr PlainTextKey language{"language"};
inline constexpr PlainIntKey PrivacyPolicy{"PrivacyPolicy", 0};
inline constexpr PlainIntKey CrossPromotion{"CrossPromotion", 0};
inline constexpr PlainIntKey unlock{"unlock", 0};  // only its presence counts
inline constexpr PlainIntKey tujian{"tujian", 0};  // only its presence counts
inline constexpr PlainIntKey showdrink{"showdrink", 0};
/// 1 once a first run's welcome has opened: the tutorial has begun, and the title no longer
/// holds the story in front of the game.
inline constexpr PlainIntKey tutorial_begun{"tutorial_begun", 0};
inline constexpr PlainIntKey adcode{"adcode", 1};
inline constexpr PlainIntKey daily{"daily", 0};
inline constexpr PlainIntKey ZeroTime{"ZeroTime", 0};
inline constexpr PlainIntKey get_newyear_gift{"get_newyear_gift", 0};
inline constexpr PlainIntKey RefreshTime{"RefreshTime", 0};
inline constexpr PlainIntKey RefreshCount{"RefreshCount", 0};
inline constexpr PlainIntKey rateEvent{"rateEvent", 0};
inline constexpr PlainIntKey rateNeverShow{"rateNeverShow", 0};
inline constexpr int32_t ad_cooldown_none = -1;

}  // namespace keys
}  // namespace game
