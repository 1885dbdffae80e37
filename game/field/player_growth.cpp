// The hero's growth: experience and levels, level points, the three skills with their
// gauges and full marks, and the attack bonus's time left.

#include <string>

#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/battle_script.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/ui/term_format.hpp"

namespace game {

namespace {

// Ten points pay for three steps at 3 points each and leave 1 over for the next level.
constexpr int32_t points_per_level = 10;
constexpr int32_t step_cost = 3;
// A skill level takes six steps from empty: 6 * 1.9 = 11.4, which leaves 1.4, so five more steps
// reach 10.9.
constexpr float step_exp = 1.9f;
// check_player_stats scales its gauge by 0.1, the inverse of this value, so the two have to change
// together.
constexpr float skill_exp_per_level = 10;
/// The badge shows while a step can be paid.
constexpr int32_t badge_points = step_cost - 1;

constexpr const char* growing_level = "<color=#4BCBFFFF>{0}</color>";
constexpr const char* full_level = "<color=#F3E6D5FF>{0}</color>";

// A label that is not assigned is skipped, so callers pass their references unchecked.
void set_text(eng::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void set_fill(eng::Image* image, float amount) {
    if (image) image->fillAmount = amount;
}

}  // namespace

float player_stats::exp_to_level() const {
    return static_cast<float>(player_level) * 3.6f + 3;
}

// The level-up comes before the drawing, so the gauge, the number and the badge show the new
// level. level_up has then zeroed the experience and exp_to_level answers for the higher level.
// Every completed call also saves.
void player_stats::check_player_level() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (player_exp >= exp_to_level()) level_up();
    set_fill(gage_player_exp.get(), player_exp / exp_to_level());
    const std::string level = std::to_string(player_level);
    set_text(text_player_level.get(), level);
    set_text(r.battle->battle_lv_text[0].get(), level);
    check_icon_levelup();
    r.world->Save_playerdata();
}

void player_stats::level_up() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    r.world->effect_level();
    player_exp = 0;
    player_level += 1;
    level_point += points_per_level;
    // quest_plus counts one step of quest 19 and asks for a save of the quests.
    r.quests->quest_plus(19, 1);
}

// All refusals come before the payment, so a bad index, a full skill or too few points cost
// nothing.
void player_stats::btn_stats_up(int32_t a) {
    if (a < 0 || static_cast<size_t>(a) >= player_arr.size()) return;
    player_stats_arr& skill = player_arr[a];
    if (skill.player_skilllevel >= skill.max_skilllevel) return;
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (level_point < step_cost) {
        r.world->effect_systemtext(notice::skillpoint);
        return;
    }
    level_point -= step_cost;
    skill.player_skillexp += step_exp;
    skilllevel_up(a);
    check_player_stats();
}

// One subtraction is enough: the remainder stays under 10 and a step adds 1.9, so btn_stats_up can
// never bring two levels at once. The remainder carries over, for example 11.4 becomes 1.4.
void player_stats::skilllevel_up(int32_t b) {
    if (b < 0 || static_cast<size_t>(b) >= player_arr.size()) return;
    const Registry& r = registry_.get();
    if (!r.complete) return;
    player_stats_arr& skill = player_arr[b];
    if (skill.player_skillexp >= skill_exp_per_level) {
        skill.player_skillexp -= skill_exp_per_level;
        skill.player_skilllevel += 1;
        r.world->effect(effect::celebration);
        r.world->check_stats_info();
    } else {
        // Plays only when the step raised no level; a level gets the celebration instead.
        r.world->sound_play(menu_sound::purchase);
    }
}

void player_stats::check_player_stats() {
    for (const player_stats_arr& skill : player_arr) {
        const bool full = skill.player_skilllevel >= skill.max_skilllevel;
        set_text(eng::component_of<eng::Text>(skill.text_skilllevel),
                 fill_placeholders(full ? full_level : growing_level,
                                   {std::to_string(skill.player_skilllevel)}));
        // A full skill shows a full gauge whatever experience is left over; otherwise 5.7
        // experience fills 0.57 of it.
        set_fill(eng::component_of<eng::Image>(skill.gage_skillexp),
                 full ? 1.0f : skill.player_skillexp * 0.1f);
        if (skill.max) skill.max->SetActive(full);
    }
    set_text(text_level_point.get(), std::to_string(level_point));
    check_icon_levelup();
    if (const Registry& r = registry_.get(); r.complete) r.world->Save_playerdata();
}

void player_stats::check_icon_levelup() {
    if (icon_levelup) icon_levelup->SetActive(level_point > badge_points);
}

// Reads the time left but does not count it down, and never sets the flag to 1. It has to be
// called again after atk_plustime changes.
void player_stats::check_atkplus() {
    // The time and its caption show only while a bonus runs.
    if (text_atk_plustime) text_atk_plustime->object().SetActive(atk_plustime > 0);
    if (atk_plustime <= 0) {
        atk_plus_onoff = 0;
        // An ended bonus shows no time left rather than its last second.
        set_text(text_atk_plustime.get(), "");
        // Runs after the flag is cleared, so the stats are checked with the bonus already off.
        if (const Registry& r = registry_.get(); r.complete) r.world->check_stats_info();
    } else {
        set_text(text_atk_plustime.get(), world_stats::timestring_return(atk_plustime));
    }
}

int32_t player_stats::randomint(int32_t a, int32_t b) {
    return engine().random().range(a, b);
}

float player_stats::randomfloat(float a, float b) {
    return engine().random().range(a, b);
}

}  // namespace game
