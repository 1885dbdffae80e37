#pragma once
// The numbers the game passes around by name: screens, sub-panels, notice kinds, effects
// and their objects, the two sound lists, areas, spots and the tutorial's steps. Scene
// buttons and the console use the same numbers, so these values are fixed; code and tests
// use the names.
//
//   world.ui_enter(screen::bag);
//   world.effect_systemtext(notice::money);
//   world.sound_play(menu_sound::tap);

#include <cstdint>

namespace game {

/// world_stats::ui_arr. Numbers without a name here (11, 13, 16, 21, 34, 38, 40 to 42) are
/// opened only by the scene's own buttons.
namespace screen {
inline constexpr int32_t cookie_choice = 0;  ///< an overlay: opens over what is shown
inline constexpr int32_t keypad = 1;         ///< an overlay: opens over what is shown
inline constexpr int32_t hero_collapsed = 2;
inline constexpr int32_t day_over = 3;  ///< the day ran out away from home
inline constexpr int32_t pub = 4;
inline constexpr int32_t cart_shop = 5;
inline constexpr int32_t bank = 6;
inline constexpr int32_t store = 7;
inline constexpr int32_t stall = 8;
inline constexpr int32_t gamble = 9;
inline constexpr int32_t magic_store = 10;
inline constexpr int32_t talk = 12;
inline constexpr int32_t bag = 14;
inline constexpr int32_t zombie_machine = 15;  ///< also the pocket beside the counters
inline constexpr int32_t bag_backdrop = 16;
inline constexpr int32_t junk_shop = 17;
inline constexpr int32_t settings = 18;  ///< opens settings_page instead
inline constexpr int32_t hero_stats = 19;
inline constexpr int32_t ending = 20;
inline constexpr int32_t second_store = 22;
inline constexpr int32_t none = 23;  ///< clears the others and shows nothing
inline constexpr int32_t battle = 24;
inline constexpr int32_t diary = 25;
inline constexpr int32_t machine_help = 26;
inline constexpr int32_t gold_machine = 27;
inline constexpr int32_t drug_machine = 28;
inline constexpr int32_t safe_found = 29;
inline constexpr int32_t vaccine_machine = 30;
inline constexpr int32_t new_form = 31;
inline constexpr int32_t timed_reward = 32;
inline constexpr int32_t safe_opened = 33;
inline constexpr int32_t repair = 35;
inline constexpr int32_t welcome = 36;  ///< the first run, before the tutorial
inline constexpr int32_t tutorial_finished = 37;
inline constexpr int32_t free_coins = 39;
inline constexpr int32_t daily_rewards = 43;
inline constexpr int32_t settings_page = 44;
inline constexpr int32_t seasonal_gift = 45;
inline constexpr int32_t diamond_reward = 46;
inline constexpr int32_t rating_prompt = 47;
inline constexpr int32_t rating_link = 48;
inline constexpr int32_t count = 49;  ///< ui_arr holds at least this many
}  // namespace screen

/// world_stats::ui_arr_sub: the talk dialog's panels and the repair dialog's.
namespace sub_panel {
inline constexpr int32_t sleep = 0;
inline constexpr int32_t trade_quest = 1;
inline constexpr int32_t quest_20 = 2;
inline constexpr int32_t quest_21 = 3;
inline constexpr int32_t quest_26 = 4;
inline constexpr int32_t quest_29 = 5;
inline constexpr int32_t quest_59 = 6;
inline constexpr int32_t exchanger = 7;
inline constexpr int32_t repair_gold = 8;
inline constexpr int32_t repair_drug = 9;
inline constexpr int32_t repair_generator = 10;
inline constexpr int32_t buy_food = 11;
inline constexpr int32_t quest_60 = 12;
inline constexpr int32_t buy_drug = 13;
inline constexpr int32_t battle_offer = 14;
inline constexpr int32_t buy_plane = 15;
inline constexpr int32_t buy_plane_two = 16;
}  // namespace sub_panel

/// The kinds of the notice line, world_stats::effect_systemtext. The numbers between have
/// no term; notice::term (game/ui/notice_kinds.hpp) gives each kind's.
namespace notice {
inline constexpr int32_t weight = 0;         ///< the load has reached the cart's capacity
inline constexpr int32_t cartfull = 1;       ///< no inventory slot is free
inline constexpr int32_t pocketfull = 2;     ///< no pocket slot is free
inline constexpr int32_t position = 3;       ///< the hero is already where a trip would go
inline constexpr int32_t skillpoint = 4;     ///< too few level points
inline constexpr int32_t feedwife = 5;       ///< that pocket item is for the zombie
inline constexpr int32_t bank = 6;           ///< the bank refuses an amount
inline constexpr int32_t deadzombie = 8;     ///< the zombie is dead
inline constexpr int32_t diamond = 10;       ///< not enough diamonds
inline constexpr int32_t item = 12;          ///< not enough goods for a trade
inline constexpr int32_t money = 13;         ///< not enough coins
inline constexpr int32_t medicines = 14;     ///< not enough medicine
inline constexpr int32_t ad_delay = 15;      ///< an advertisement is asked for too early
inline constexpr int32_t new_day = 16;       ///< a new day begins (the one kind without a sound)
inline constexpr int32_t deep = 17;          ///< deep night forbids it
inline constexpr int32_t change = 18;        ///< the zombie is already changing
inline constexpr int32_t zhp = 20;           ///< the generator holds too little
inline constexpr int32_t network = 22;       ///< an advertisement or online reply failed
inline constexpr int32_t boygone = 23;       ///< the trading townsperson is not there
inline constexpr int32_t bankrefresh = 24;   ///< the bank offer is renewed
inline constexpr int32_t equipment = 25;     ///< gear is used with the use button
inline constexpr int32_t running = 26;       ///< the thing asked for is already running
inline constexpr int32_t limitcoins = 27;    ///< a bank limit is reached
inline constexpr int32_t limitrefresh = 28;  ///< the bank's renewal limit is reached
inline constexpr int32_t limittrade = 29;
inline constexpr int32_t coins = 30;       ///< too few coins for a diamond
inline constexpr int32_t daily_tips = 31;  ///< a daily reward is opened
inline constexpr int32_t daily2 = 32;      ///< 32 to 37: the daily words of days 2 to 7
inline constexpr int32_t daily7 = 37;
inline constexpr int32_t drop_tips = 39;     ///< nothing to drop on the home pocket screen
inline constexpr int32_t feed_tips = 40;     ///< feeding is asked for where it cannot be done
inline constexpr int32_t deliver_tips = 41;  ///< the cart holds nothing a machine's upgrade needs
}  // namespace notice

/// world_stats::effect(n); any other n does nothing.
namespace effect {
inline constexpr int32_t teleport = 0;
inline constexpr int32_t sleep = 1;
inline constexpr int32_t vaccine = 2;
inline constexpr int32_t loot = 3;
inline constexpr int32_t fever = 4;
inline constexpr int32_t money = 5;
inline constexpr int32_t diamonds = 6;
inline constexpr int32_t celebration = 8;
}  // namespace effect

/// world_stats::effect_object_arr, whose animators play the effects.
namespace effect_object {
inline constexpr int32_t general = 0;
inline constexpr int32_t notice_box = 1;
inline constexpr int32_t teleport = 2;
inline constexpr int32_t refresh = 3;
inline constexpr int32_t result = 4;  ///< the fortune cookie's result, not an effect
inline constexpr int32_t banners = 5;
inline constexpr int32_t count = 6;
}  // namespace effect_object

/// world_stats::sound_menu, played by sound_play.
namespace menu_sound {
inline constexpr int32_t open = 0;
inline constexpr int32_t close = 1;
inline constexpr int32_t tap = 2;
inline constexpr int32_t talk = 3;
inline constexpr int32_t repair = 4;
inline constexpr int32_t yum = 5;
inline constexpr int32_t vaccine = 6;
inline constexpr int32_t teleport = 7;
inline constexpr int32_t confirm = 8;
inline constexpr int32_t travel = 10;
inline constexpr int32_t trade = 11;  ///< bought or sold
inline constexpr int32_t health_item = 12;
inline constexpr int32_t sleep = 13;
inline constexpr int32_t purchase = 14;  ///< a trade, an exchange, a skill or a pocket page
inline constexpr int32_t swing = 15;     ///< the first swing; the second is swing + 1
inline constexpr int32_t coin = 17;
inline constexpr int32_t cookie = 18;
}  // namespace menu_sound

/// player_stats::sound_effect, played by effectsound_play.
namespace effect_sound {
inline constexpr int32_t notice = 0;  ///< also the day's end away from home
inline constexpr int32_t damage = 1;
inline constexpr int32_t celebration = 2;  ///< also the level-up
inline constexpr int32_t collapse = 3;     ///< also a cookie that wins nothing
inline constexpr int32_t money = 4;        ///< coins and diamonds
inline constexpr int32_t fever = 5;
inline constexpr int32_t hit = 6;           ///< a swing hits a pile, monster or machine
inline constexpr int32_t critical_hit = 7;  ///< also a machine's lucky hit
inline constexpr int32_t broken = 8;        ///< a pile or monster breaks
inline constexpr int32_t cookie_win = 9;
}  // namespace effect_sound

/// world_stats::playerGPS.
namespace area {
inline constexpr int32_t first_field = 0;
inline constexpr int32_t quiet_field = 4;  ///< a field area without encounters
inline constexpr int32_t last_field = 12;
inline constexpr int32_t town_street = 20;  ///< sheltered
inline constexpr int32_t shelter = 21;      ///< sheltered; the day's end sends the hero on
inline constexpr int32_t home = 22;
}  // namespace area

/// player::spot_object, the places move_spot sends the hero to.
namespace spot {
inline constexpr int32_t after_collapse = 2;  ///< in area 20
inline constexpr int32_t shelter_morning = 23;
inline constexpr int32_t station_way_in = 70;  ///< shut in deep night
inline constexpr int32_t home = 77;
}  // namespace spot

/// singletone::On_tutorial: the tutorial's steps, each named after what completes it.
namespace tutorial_step {
inline constexpr int32_t practice_pile = 0;
inline constexpr int32_t generator = 1;  ///< repairs machine 2
inline constexpr int32_t medicine = 2;   ///< repairs machine 1
inline constexpr int32_t coins = 3;      ///< repairs machine 0
inline constexpr int32_t first_change = 4;
inline constexpr int32_t diary = 5;  ///< also opens the way out of the house
inline constexpr int32_t junk_sale = 6;
inline constexpr int32_t home_ticket = 7;
inline constexpr int32_t finished = 8;
}  // namespace tutorial_step

}  // namespace game
