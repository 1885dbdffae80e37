// The hero stats panel's three figures: attack and speed with what fever and the attack
// bonus add (in gold while they apply), and defence.

#include <fmt/format.h>
#include <string>

#include "engine/ui/text.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/ui/term_format.hpp"

namespace game {

namespace {

// Computes the panel's figures afresh from hero_stats on each call and writes them as rich text,
// changing no hero value. Attack and speed start from a base plus skill level times a per-level
// gain, then take the temporary additions; the item effect is printed beside the total, not added
// here.
constexpr size_t attack_skill = 1;
constexpr size_t speed_skill = 2;
constexpr float fever_attack = 40;
constexpr float bonus_attack = 100;
constexpr float fever_speed = 0.25f;

constexpr const char* raised = "<color=#ffd800>{0}</color><color=cyan>(+{1})</color>";
constexpr const char* plain = "{0}<color=cyan>(+{1})</color>";
constexpr const char* defence = "0<color=cyan>(+{0})</color>";

std::string general(float v) {
    return fmt::format("{}", v);
}

std::string two_places(float v) {
    return fmt::format("{:.2f}", v);
}

void set_text(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void world_stats::check_stats_info() {
    const player_stats& hero = *registry().hero_stats;
    const float level = static_cast<float>(hero.player_level);
    const auto skill = [&](size_t i) {
        return static_cast<float>(hero.player_arr[i].player_skilllevel);
    };
    const bool bonus = hero.atk_plus_onoff == 1;

    // With a base of 10, a gain of 2 and skill level 3 this gives 16. At player level 5 fever adds
    // 45 and the bonus 105, and both together show 166.
    float attack = hero.player_atk + hero.atklevelplus * skill(attack_skill);
    if (fever_onoff) attack += level + fever_attack;
    if (bonus) attack += level + bonus_attack;
    set_text(stats_info_text[0],
             fill_placeholders(fever_onoff || bonus ? raised : plain,
                               {general(attack), general(hero.itemeffect_atk)}));

    // The attack bonus plays no part in speed, so only fever adds to it or picks the raised
    // format.
    float speed = hero.player_speed + hero.speedlevelplus * skill(speed_skill);
    if (fever_onoff) speed += fever_speed;
    set_text(stats_info_text[1],
             fill_placeholders(fever_onoff ? raised : plain,
                               {two_places(speed), two_places(hero.itemeffect_speed)}));

    // Defence has no base figure: the format prints a fixed 0 and player_def as the addition.
    set_text(stats_info_text[2], fill_placeholders(defence, {general(hero.player_def)}));
}

}  // namespace game
