// The world's description: every field and operation by its game name.

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/world_stats.hpp"

namespace game {

// Pairs the world's shared state and its day, save and load operations with string names on the
// type builder t, with eng::Component given as the base. Each entry holds a member pointer, so
// nothing here reads or changes a world object; the values come later from Awake, Start and the
// steps of Start_List. The names are plain string literals: renaming a member in C++ leaves its
// entry's name as it was. Members grouped by topic in the header are left to the static describe_
// functions, which get the same builder at the end.
ENG_DESCRIBE(world_stats, eng::Component) {
    t.field("gold", &world_stats::gold);
    t.field("dia", &world_stats::dia);
    t.field("drug", &world_stats::drug);
    t.field("savings", &world_stats::savings);
    // Eight floats hold four daily results, so two belong to each; text_savings shows them by the
    // same index, so both must keep one order.
    t.field("guem_ri_data", &world_stats::guem_ri_data);
    t.field("enter_num_stats", &world_stats::enter_num_stats);
    t.field("enter_num", &world_stats::enter_num);
    t.field("day", &world_stats::day);
    t.field("time_onoff", &world_stats::time_onoff);
    t.field("time_stats", &world_stats::time_stats);
    t.field("Interval", &world_stats::Interval);
    t.field("dateString", &world_stats::dateString);
    t.field("year", &world_stats::year);
    t.field("mouth", &world_stats::mouth);
    // Part of the device's local date that SplitTime fills in, whereas day is the game's own day
    // count.
    t.field("day1", &world_stats::day1);
    t.field("hour", &world_stats::hour);
    t.field("min", &world_stats::min);
    t.field("sec", &world_stats::sec);
    t.field("timeURL", &world_stats::timeURL);
    // start_step4 sets this to 180 just before it starts coinsCountTimer, so a value given
    // earlier, such as 60, does not survive start-up.
    t.field("coins_time", &world_stats::coins_time);
    t.field("player_HP", &world_stats::player_HP);
    t.field("player_weight", &world_stats::player_weight);
    t.field("trash_stauts", &world_stats::trash_stauts);
    t.field("chr_attackstop", &world_stats::chr_attackstop);
    t.field("zombie_stats", &world_stats::zombie_stats);
    t.field("zombie_change_time", &world_stats::zombie_change_time);
    t.field("zombie_change_group", &world_stats::zombie_change_group);
    t.field("zombie_change_ing", &world_stats::zombie_change_ing);
    t.field("zombie_food", &world_stats::zombie_food);
    t.field("zombie_water", &world_stats::zombie_water);
    // The upper bound, generator_full, is a compile-time constant without an entry here; a value
    // of 250 is a quarter of it.
    t.field("generator", &world_stats::generator);
    t.field("machine_level", &world_stats::machine_level);
    t.field("use_cart", &world_stats::use_cart);
    t.field("buy_pocket_sheet_data", &world_stats::buy_pocket_sheet_data);
    t.field("tmp_all_sellprice", &world_stats::tmp_all_sellprice);
    t.field("playerGPS", &world_stats::playerGPS);
    t.field("playerGPS_target", &world_stats::playerGPS_target);
    t.field("cameralimit_stats", &world_stats::cameralimit_stats);
    t.field("chr_movestats", &world_stats::chr_movestats);
    t.field("attack_on", &world_stats::attack_on);
    t.field("fever_stats", &world_stats::fever_stats);
    t.field("fever_onoff", &world_stats::fever_onoff);
    t.field("IsInFever", &world_stats::IsInFever);
    t.field("m_bIsWatchAdFever", &world_stats::m_bIsWatchAdFever);
    t.field("m_fTotalTime", &world_stats::m_fTotalTime);
    t.field("safe_broke", &world_stats::safe_broke);
    t.field("ADdelay", &world_stats::ADdelay);
    t.field("ADdelay_onoff", &world_stats::ADdelay_onoff);
    t.field("vaccine_playAD", &world_stats::vaccine_playAD);
    t.field("WatchAdCode", &world_stats::WatchAdCode);
    t.field("variety", &world_stats::variety);
    t.field("count", &world_stats::count);
    t.field("IsShowDrinkBtn", &world_stats::IsShowDrinkBtn);
    t.field("ui_navi", &world_stats::ui_navi);
    // Awake overwrites this and the next two from the measured screen. It converts to float before
    // dividing, so 1920 by 1080 gives about 1.78 rather than 1.
    t.field("i_width", &world_stats::i_width);
    t.field("i_height", &world_stats::i_height);
    t.field("Device_resolution", &world_stats::Device_resolution);
    t.field("isLangTranditional", &world_stats::isLangTranditional);
    t.field("actionbutton_icon", &world_stats::actionbutton_icon);
    t.field("action_icon", &world_stats::action_icon);
    t.field("autoplayhint", &world_stats::autoplayhint);
    t.field("cam", &world_stats::cam);
    t.field("player_", &world_stats::player_);
    // The list may be short: fit_tall_screen checks for more than two entries before it touches
    // index 2. That button moves by -6 on any screen, and by -16 more on a tall one, -22 in all.
    t.field("watchadbtn", &world_stats::watchadbtn);
    t.field("firFrame", &world_stats::firFrame);
    t.field("btnTujian", &world_stats::btnTujian);
    t.field("christmasGift", &world_stats::christmasGift);
    t.field("final_monster", &world_stats::final_monster);
    // Start replaces this only when the registry is complete and the engine finds the template;
    // otherwise it keeps its earlier value.
    t.field("unlock_reward_icon", &world_stats::unlock_reward_icon);
    t.field("itemget_object", &world_stats::itemget_object);
    t.field("itemget_text", &world_stats::itemget_text);
    t.field("object_hpbar_frame", &world_stats::object_hpbar_frame);
    t.field("num_image", &world_stats::num_image);
    t.op("day_reset", &world_stats::day_reset);
    t.op("check_day", &world_stats::check_day);
    // The saves write what is in memory, which matches the stored state only once start_step2 has
    // set loaded_; before that, fields may still hold their initial values.
    t.op("Save_invendata", &world_stats::Save_invendata);
    t.op("Save_poketdata", &world_stats::Save_poketdata);
    t.op("Save_playerdata", &world_stats::Save_playerdata);
    t.op("Save_questdata", &world_stats::Save_questdata);
    t.op("Save_machinedata", &world_stats::Save_machinedata);
    t.op("Save_zombiedata", &world_stats::Save_zombiedata);
    t.op("Save_playerhelthdata", &world_stats::Save_playerhelthdata);
    t.op("Save_zombie_changing", &world_stats::Save_zombie_changing);
    t.op("Save_systemdata", &world_stats::Save_systemdata);
    // The order of these entries does not set the order of loading. Start_List loads the player
    // data in step 0, the lists in step 1, then the system data and the zombie's state in step 2.
    t.op("Load_playerdata", &world_stats::Load_playerdata);
    t.op("Load_playerdata_sub", &world_stats::Load_playerdata_sub);
    t.op("Load_invendata", &world_stats::Load_invendata);
    t.op("Load_poketdata", &world_stats::Load_poketdata);
    t.op("Load_questdata", &world_stats::Load_questdata);
    t.op("Load_machinedata", &world_stats::Load_machinedata);
    t.op("Load_zombiedata", &world_stats::Load_zombiedata);
    t.op("Load_playerhelthdata", &world_stats::Load_playerhelthdata);
    t.op("Load_systemdata", &world_stats::Load_systemdata);
    t.op("Load_zombie_stats", &world_stats::Load_zombie_stats);
    t.op("AddDrinkTuto", &world_stats::AddDrinkTuto);
    // A new topic needs its own call here, since its function adds entries only when it is handed
    // t.
    world_stats::describe_money(t);
    world_stats::describe_clock(t);
    world_stats::describe_screens(t);
    world_stats::describe_notices(t);
    world_stats::describe_settings(t);
    world_stats::describe_combat(t);
    world_stats::describe_machines(t);
    world_stats::describe_zombie(t);
    world_stats::describe_condition(t);
    world_stats::describe_inventory(t);
    world_stats::describe_cookie(t);
}

}  // namespace game
