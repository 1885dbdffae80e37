// The day clock: the one-second tick of the body and of the day, the phases of the day
// with their sky and townspeople, the end of a day and the start of the next, the
// real-time readings of the device clock and the free-coins count-down.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/device_clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/http.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/battle_script.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/tutorial_script.hpp"
#include "game/ui/term_format.hpp"

namespace game {

namespace {

// The last of the time_stats phases, which run from 0 in the morning through 1 and 2 as the marker
// passes its dots.
constexpr int32_t deep_night = 3;
constexpr int32_t dead_zombie = 8;

// Sets the length of a day together with the scene's track: a track 1.5 units long takes about
// 1000 ticks.
constexpr float marker_step = 0.0015f;  // world units a tick
constexpr float rest_at_home = 1.8f;
constexpr float field_drain = 0.28f;
constexpr float field_drain_kept = 0.21f;  // with the health item in the pocket
constexpr float food_use = 0.03f;
constexpr float water_use = 0.045f;
// One draw in 700 starts a battle; the roll may be any number from 0 to 699 without changing the
// odds.
constexpr int32_t encounter_draws = 700;
constexpr int32_t encounter_roll = 10;
constexpr size_t regular_townspeople = 4;

/// 1970-01-01 08:00:00, the origin of dateString.
constexpr int64_t date_origin = 8 * 3600;

// Accepts a null reference, so scenes that leave some objects unset can share the code below.
void set_active(const eng::Ref<eng::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void set_all(const std::vector<eng::Ref<eng::Object>>& objects, bool active) {
    for (const eng::Ref<eng::Object>& o : objects) set_active(o, active);
}

}  // namespace

void world_stats::describe_clock(eng::TypeBuilder<world_stats>& t) {
    t.field("time_dot", &world_stats::time_dot);
    t.field("BG", &world_stats::BG);
    t.field("BG_arr", &world_stats::BG_arr);
    t.field("icon_night_open", &world_stats::icon_night_open);
    t.field("tmp_night_arr", &world_stats::tmp_night_arr);
    t.field("tmp_npc_arr", &world_stats::tmp_npc_arr);
    t.field("tmp_inicon_arr", &world_stats::tmp_inicon_arr);
    t.field("deepnight", &world_stats::deepnight);
    t.field("tmp_object_arr", &world_stats::tmp_object_arr);
    t.field("tmp_safe_arr", &world_stats::tmp_safe_arr);
    t.field("object_arr", &world_stats::object_arr);
    t.field("npc_buy_food_boy", &world_stats::npc_buy_food_boy);
    t.field("npc_coin_to_gems", &world_stats::npc_coin_to_gems);
    t.field("gage_up", &world_stats::gage_up);
    t.field("text_day", &world_stats::text_day);
    t.op("time_status_value", &world_stats::time_status_value);
    t.op("time_day_value", &world_stats::time_day_value);
    t.op("check_BG_npc", &world_stats::check_BG_npc);
    t.op("night_npcoff", &world_stats::night_npcoff);
    t.op("SetBuyFoodBoyState", &world_stats::SetBuyFoodBoyState);
    t.op("SetCoinsNpcState", &world_stats::SetCoinsNpcState);
    t.op("GetTime", &world_stats::GetTime);
    t.op("SplitTime", &world_stats::SplitTime);
    t.op("GetTimeStamp", &world_stats::GetTimeStamp);
    t.op("timestring_return", &world_stats::timestring_return);
}

// Endless routine. Each round waits a frame and then a second, so a tick comes slightly less often
// than once a second. The body is updated before the day moves on, which means the tick that ends
// a day still counts for health, hunger and income.
eng::Routine world_stats::time_status() {
    for (;;) {
        co_await eng::next_frame();
        if (time_onoff) {
            time_status_value();
            time_day_value();
        }
        // The advertisement cool-down counts even while the day stands still.
        if (ADdelay_onoff == 1) {
            ADdelay -= 1;
            // WAITS-FOR(ads): check_addelay
        }
        co_await eng::wait(1);
    }
}

// Applies one tick of health, hunger, attack bonus and machine income. The values are changed raw
// first; the check functions run at the end, once all the changes are in.
void world_stats::time_status_value() {
    const eng::Ref<eng::Object> rising = gage_up.empty() ? nullptr : gage_up[0];
    if (playerGPS == area::home) {
        set_active(rising, true);
        player_HP += rest_at_home;
    } else {
        // The town street and the shelter neither heal nor drain. The test for HP above 0 comes
        // before the subtraction, so one step can still go just below zero: 0.2 less 0.28 gives
        // -0.08.
        set_active(rising, false);
        // In the field only; slower with the health item.
        // WAITS-FOR(ads): no drain while a rewarded advertisement plays (isWatchingAds)
        if (playerGPS != area::town_street && playerGPS != area::shelter && player_HP > 0)
            player_HP -= registry().hero_stats->itemeffect_helth ? field_drain_kept : field_drain;
    }

    // Hunger and thirst grow wherever the player is, home included, until the state reaches
    // dead_zombie.
    if (zombie_stats[0] != dead_zombie) {
        zombie_food -= food_use;
        zombie_water -= water_use;
    }

    player_stats& hero = *registry().hero_stats;
    // The bonus time is reduced before check_atkplus() looks at it, so the check sees this tick's
    // remainder.
    if (hero.atk_plus_onoff > 0) {
        hero.atk_plustime -= 1;
        hero.check_atkplus();
    }

    // The same index means the same machine in repair_machine, machine_arr and machine_level; keep
    // the three in step.
    const auto& repaired = registry().tutorial->repair_machine;
    const auto& machines = registry().tables->machine_arr;
    if (repaired[0] == 1) gold += machine_rate(machines[0], machine_level[0]);
    if (repaired[1] == 1) drug += machine_rate(machines[1], machine_level[1]);
    if (repaired[2] == 1) generator += 1;  // bounded by the condition check below

    check_PlayerhelthData();
    Save_systemdata();
    check_moneyData();
}

// Moves the day on by one tick or ends it. In time_dot, 0 is the moving marker, 1 the start it
// returns to, 2 the end of the track, and 3 to 5 the points where the phases begin.
void world_stats::time_day_value() {
    eng::Object* marker = time_dot[0].get();
    const eng::Object* end = time_dot[2].get();
    if (!marker || !end) return;  // a scene without a day track has no days

    // The day is over at the first tick after the marker has passed its end.
    if (marker->position().x <= end->position().x) {
        eng::Vec3 at = marker->position();
        at.x += marker_step;
        marker->set_position(at);
        // Runs right after the move so that the deep-night test for encounters below sees the
        // phase of the new position.
        check_BG_npc();
        if (const battle_script& battle = *registry().battle; battle.battle_onoff) {
            // The enemy strikes on one tick in three on average. The return that follows keeps a
            // second encounter from starting during a battle.
            if (engine().random().range(0, 3) == 0) enemy_hit(battle);
            return;
        }
        const bool encounters = playerGPS != area::quiet_field && playerGPS != area::town_street &&
                                playerGPS != area::shelter && playerGPS != area::home &&
                                time_stats != deep_night;
        // The draw is made only where encounters are possible; at one in 700, a battle comes after
        // about 700 such ticks on average.
        if (encounters && engine().random().range(0, encounter_draws) == encounter_roll)
            effect_battle();
        return;
    }

    // At home and in the street the next day begins within this same tick, with no screen in
    // between.
    if (playerGPS == area::town_street || playerGPS == area::home) {
        day_reset();
    } else if (playerGPS == area::shelter) {
        day_reset();
        // Comes after day_reset(), so the hero is moved into a day that has already been set up.
        registry().hero->move_spot(spot::shelter_morning);
    } else {
        if (battle_script& battle = *registry().battle; battle.battle_onoff) battle.battle_end(0);
        ui_enter(screen::day_over);
        // Stops both the body and the day in time_status(), so this branch does not run again each
        // second; day_reset() switches the clock back on.
        time_onoff = false;
        chr_attackstop = 1;
        registry().hero_stats->effectsound_play(effect_sound::notice);
    }
}

void world_stats::enemy_hit(const battle_script& battle) {
    const auto& enemies = registry().tables->enermy_arr;
    // An enemy number without a table row means no hit at all, not even the minimum damage.
    if (battle.enermy_num < 0 || static_cast<size_t>(battle.enermy_num) >= enemies.size()) return;
    const float atk = enemies[battle.enermy_num].atk;
    const float def = registry().hero_stats->player_def;
    // Defence is subtracted from attack, and an attack that does not exceed it still costs 1: 12
    // against 10 takes 2, 10 against 10 takes 1.
    player_HP -= atk > def ? atk - def : 1;
    effect_damage();
    check_PlayerhelthData();
}

// Sets up a new day: redraws what stands in the field, brings the townspeople back, rewinds the
// marker and restarts the clock. Night objects are hidden again before the day-dependent visitors
// are chosen.
void world_stats::day_reset() {
    eng::Random& random = engine().random();
    // Three in four optional piles and one in two safes stand each day; every field
    // object is shown anew, which restores it.
    for (const eng::Ref<eng::Object>& pile : tmp_object_arr) {
        const bool stands = random.range(0, 4) <= 2;
        // Switched off even when it will stand, so that a pile still showing from yesterday goes
        // through the same off-and-on as a hidden one.
        set_active(pile, false);
        if (stands) set_active(pile, true);
    }
    for (const eng::Ref<eng::Object>& safe : tmp_safe_arr) {
        const bool stands = random.range(0, 2) == 1;
        set_active(safe, false);
        if (stands) set_active(safe, true);
    }
    for (const eng::Ref<eng::Object>& o : object_arr) {
        set_active(o, false);
        set_active(o, true);
    }
    // Townspeople beyond the first four come on two days in three.
    for (size_t i = regular_townspeople; i < tmp_npc_arr.size(); ++i)
        set_active(tmp_npc_arr[i], random.range(0, 3) < 2);
    // night_npcoff() hid these along with the rest, so they have to be switched on again each
    // morning; the min() allows for a scene with fewer than four.
    for (size_t i = 0; i < std::min(regular_townspeople, tmp_npc_arr.size()); ++i)
        set_active(tmp_npc_arr[i], true);
    set_all(tmp_inicon_arr, true);

    // The marker must be back at the start before check_BG_npc() runs below. From the old position
    // at the end of the track, that call would find the night dots reached and undo the morning.
    if (time_dot[0] && time_dot[1]) time_dot[0]->set_position(time_dot[1]->position());
    time_stats = 0;
    if (BG) BG->sprite = BG_arr[0];
    check_BG_npc();
    time_onoff = true;
    check_PlayerhelthData();
    check_weight();
    // Reverses what check_BG_npc() switched on when phases 1 and 2 began.
    set_all(icon_night_open, false);
    set_all(tmp_night_arr, false);
    bank_guem_ri_oneshot();
    check_day();
    effect_systemtext(notice::new_day);
    // Both visitors depend on day as it stands after check_day(): the food boy shows while it is
    // below 6, the coin trader on odd days.
    SetBuyFoodBoyState(day < 6);
    SetCoinsNpcState(day % 2 == 1);
}

// Derives the phase from the marker's position and applies each phase's changes once, on entry. It
// moves phases forward but does not return to 0; day_reset() does that.
void world_stats::check_BG_npc() {
    if (!time_dot[0]) return;
    const float x = time_dot[0]->position().x;
    // Touching a dot counts as reaching it, and an unset dot counts as not reached. Since the
    // tests are nested, an unset dot 3 or 4 also blocks the phases after it.
    const auto reached = [&](size_t dot) {
        return time_dot[dot] && x >= time_dot[dot]->position().x;
    };
    // BG_arr is indexed by phase without a bounds check, so it needs at least three sprites when
    // BG is set.
    const auto sky = [&](size_t phase) {
        if (BG) BG->sprite = BG_arr[phase];
    };
    if (reached(3)) {
        if (reached(4)) {
            if (reached(5)) {
                // Needs no entry guard because nothing else is switched here; the sky of phase 2
                // stays up through deep night.
                time_stats = deep_night;
            } else if (time_stats != 2) {
                // Without this guard the townspeople would be hidden and the night objects shown
                // again on every tick of the phase.
                time_stats = 2;
                sky(2);
                night_npcoff();
                set_all(tmp_night_arr, true);
            }
        } else if (time_stats != 1) {
            time_stats = 1;
            sky(1);
            set_all(icon_night_open, true);
        }
    }
    // Refreshed on every call rather than on entry, because the player can come home or leave
    // while deep night lasts.
    set_active(deepnight, playerGPS != area::home && time_stats == deep_night);
}

void world_stats::night_npcoff() {
    set_all(tmp_npc_arr, false);
    set_all(tmp_inicon_arr, false);
}

void world_stats::SetBuyFoodBoyState(bool isActive) {
    set_active(npc_buy_food_boy, isActive);
}

void world_stats::SetCoinsNpcState(bool isActive) {
    set_active(npc_coin_to_gems, isActive);
}

void world_stats::GetTime(bool isZero) {
    // Without a URL the date fields are filled before GetTime() returns; otherwise they are set
    // when the reply is handled, so callers should not rely on them straight after the call.
    if (timeURL.empty()) {
        SplitTime("", isZero);
        return;
    }
    eng::HttpRequest request;
    request.url = timeURL;
    // The handler tests its reference to the world before use, so a reply that finds the world
    // gone is dropped.
    engine().http().send(std::move(request),
                         [world = eng::Ref<world_stats>(this), isZero](eng::HttpResponse reply) {
                             if (world) world->SplitTime(std::move(reply.body), isZero);
                         });
}

void world_stats::SplitTime(std::string, bool isZero) {
    // Only the device clock counts; the reply merely marks that the request is over.
    const int64_t now = engine().clock().local_seconds(engine().time().unscaled_time());
    const eng::CivilTime t = eng::from_seconds(now);
    year = t.year;
    mouth = t.month;
    day1 = t.day;
    hour = t.hour;
    min = t.minute;
    sec = t.second;
    // With isZero the time of day is cut off, leaving local midnight of the current date.
    const int64_t moment = isZero ? eng::to_seconds({t.year, t.month, t.day, 0, 0, 0}) : now;
    // Local calendar seconds counted from 08:00 on the first day: midnight of 1970-01-02 gives
    // 86400 - 28800 = 57600.
    dateString = static_cast<int32_t>(moment - date_origin);
}

// UTC, unlike the local time in SplitTime(). With bflag the result is in seconds, otherwise in
// milliseconds: 12.3456 gives 12 or 12346.
int64_t world_stats::GetTimeStamp(bool bflag) const {
    const double seconds = engine().clock().utc_time(engine().time().unscaled_time());
    // Nearest, halves to the even neighbour (the default rounding mode).
    return std::llrint(bflag ? seconds : seconds * 1000);
}

// Minutes and seconds with no hours part: 754 gives "12:34" and 3725 gives "62:05". Expects a
// count of zero or more.
std::string world_stats::timestring_return(int32_t a) {
    return zero_padded(a / 60, 2) + ":" + zero_padded(a % 60, 2);
}

// Runs once a second regardless of time_onoff, so the count-down goes on while the day is stopped.
// The button is left untouched until the count has reached 0.
eng::Routine world_stats::coinsCountTimer() {
    for (;;) {
        if (coins_time > 0) {
            coins_time -= 1;
        } else if (watchadbtn.size() > 2 && watchadbtn[2]) {
            // The fever offers take the free-coins button's place; it comes back once
            // neither shows.
            const auto offered = [&](size_t i) {
                return watchadbtn[i] && watchadbtn[i]->active_self();
            };
            if (offered(0) || offered(1)) {
                watchadbtn[2]->SetActive(false);
                // Puts off the next look at the offers: ten ticks count down to 0, and the one
                // after them tests again.
                coins_time = 10;
            } else {
                watchadbtn[2]->SetActive(true);
            }
        }
        co_await eng::wait(1);
    }
}

}  // namespace game
