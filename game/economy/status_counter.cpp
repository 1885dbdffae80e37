// The training hall: level points spent on the hero's three skills, through the same skill
// step as the hero panel's buttons.

#include <cstddef>

#include "engine/core/component_of.hpp"
#include "engine/core/object.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player_stats.hpp"

namespace game {

namespace {

const player_stats_arr* skill_of(const Registry& r, int32_t i) {
    if (!r.complete) return nullptr;
    const auto& skills = r.hero_stats->player_arr;
    return i >= 0 && static_cast<size_t>(i) < skills.size() ? &skills[static_cast<size_t>(i)]
                                                            : nullptr;
}

}  // namespace

void store_stats::click_target_status(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    r.world->sound_play(menu_sound::tap);
    if (!skill_of(r, i)) return;
    move_highlight(target_status, target_num_status, i);
    show_status_price();
}

void store_stats::upgrade_status() {
    const Registry& r = registry_.get();
    if (!skill_of(r, target_num_status)) return;
    r.hero_stats->btn_stats_up(target_num_status);
    // The step may have filled the skill: its caption says so at once.
    show_status_price();
}

void store_stats::show_status_price() {
    const player_stats_arr* skill = skill_of(registry_.get(), target_num_status);
    eng::Localize* caption = eng::component_of<eng::Localize>(text_price_status);
    if (!skill || !caption) return;
    caption->SetTerm(skill->player_skilllevel < skill->max_skilllevel ? "main_status_3skillpoints"
                                                                      : "main_status_max");
}

}  // namespace game
