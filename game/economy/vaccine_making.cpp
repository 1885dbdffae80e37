// Making a vaccine: medicine, coins and 400 of the generator's charge start the zombie's
// change of the kind selected; an advertisement starts the last kind's change once more.

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/game_script.hpp"
#include "game/core/ids.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

void store_stats::click_target_vaccine(int32_t kind) {
    h::script->_world->sound_play(menu_sound::tap);
    const auto& kinds = h::script->_all_stats->vaccine_arr;
    if (kind < 0 || static_cast<size_t>(kind) >= kinds.size()) return;
    move_highlight(target_vaccine, target_num_vaccine, kind);
}

void store_stats::make_vaccine() {
    world_stats& world = *h::script->_world;
    const auto& kinds = h::script->_all_stats->vaccine_arr;
    if (target_num_vaccine < 0 || static_cast<size_t>(target_num_vaccine) >= kinds.size()) return;
    const vaccine& price = kinds[static_cast<size_t>(target_num_vaccine)];
    // WAITS-FOR(tutorial): hide step 4's sign; up to step 5, show that step's other object
    if (world.zombie_stats[0] == zombie_rules::dead)
        return world.effect_systemtext(notice::deadzombie);
    if (world.gold < price.gold) return world.effect_systemtext(notice::money);
    if (world.drug < price.drug) return world.effect_systemtext(notice::medicines);
    if (world.generator < vaccine_charge) return world.effect_systemtext(notice::zhp);
    if (world.zombie_change_ing == 1) return world.effect_systemtext(notice::change);

    world.ui_clear();
    world.gold -= price.gold;
    world.drug -= price.drug;
    world.generator -= vaccine_charge;
    world.check_moneyData();
    world.check_PlayerhelthData();
    world.zombie_change_group = target_num_vaccine;
    thisTargetVaccinNum = target_num_vaccine;
    world.start_zombie_change(target_num_vaccine);
    world.vaccine_effect_color(target_num_vaccine);
    h::script->_quest->quest_plus(22, 1);
    // WAITS-FOR(tutorial): show closeBtn once step 7 is done
    world.effect(effect::vaccine);
}

void store_stats::WatchAndToVaccin() {
    // WAITS-FOR(ads): the rewarded advertisement of kind 6 whose reward is MakeVaccineAgain
    engine().emit("ad_request", {{"ad", 6}});
}

void store_stats::MakeVaccineAgain() {
    world_stats& world = *h::script->_world;
    world.zombie_change_group = thisTargetVaccinNum;
    world.start_zombie_change(thisTargetVaccinNum);
    world.vaccine_effect_color(thisTargetVaccinNum);
    h::script->_quest->quest_plus(22, 1);
    // WAITS-FOR(tutorial): hide closeBtn, the shop's close button that step 7 brings
    world.ui_exit_with_sound(screen::new_form);
}

}  // namespace game
