// Making a vaccine: medicine, coins and 400 of the generator's charge start the zombie's
// change of the kind selected; an advertisement starts the last kind's change once more.

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"
#include "game/zombie/zombie_rules.hpp"

namespace game {

namespace {

/// The first change's step: its sign gives way to the hint of waiting for her change.
void show_tutorial_hints(const Registry& r) {
    const tutorial& step = r.tutorial->tutorial_arr[tutorial_step::first_change];
    if (step.sign_object) step.sign_object->SetActive(false);
    if (singletone::Instance().On_tutorial <= tutorial_step::diary && step.otherUseObject)
        step.otherUseObject->SetActive(true);
}

}  // namespace

void store_stats::click_target_vaccine(int32_t kind) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    r.world->sound_play(menu_sound::tap);
    const auto& kinds = r.tables->vaccine_arr;
    if (kind < 0 || static_cast<size_t>(kind) >= kinds.size()) return;
    move_highlight(target_vaccine, target_num_vaccine, kind);
}

void store_stats::make_vaccine() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    const auto& kinds = r.tables->vaccine_arr;
    if (target_num_vaccine < 0 || static_cast<size_t>(target_num_vaccine) >= kinds.size()) return;
    const vaccine& price = kinds[static_cast<size_t>(target_num_vaccine)];
    show_tutorial_hints(r);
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
    r.quests->quest_plus(22, 1);
    if (r.tutorial->tutorial_arr[tutorial_step::home_ticket].tuto_completed == 1 && closeBtn)
        closeBtn->SetActive(true);
    world.effect(effect::vaccine);
}

void store_stats::WatchAndToVaccin() {
    // WAITS-FOR(ads): the rewarded advertisement of kind 6 whose reward is MakeVaccineAgain
    engine().emit("ad_request", {{"ad", 6}});
}

void store_stats::MakeVaccineAgain() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    world.zombie_change_group = thisTargetVaccinNum;
    world.start_zombie_change(thisTargetVaccinNum);
    world.vaccine_effect_color(thisTargetVaccinNum);
    r.quests->quest_plus(22, 1);
    // The shop's close button is held back only until the tutorial's step 7 is done; hidden
    // after that, nothing would bring it back before the next paid vaccine.
    if (r.tutorial->tutorial_arr[tutorial_step::home_ticket].tuto_completed != 1 && closeBtn)
        closeBtn->SetActive(false);
    world.ui_exit_with_sound(screen::new_form);
}

}  // namespace game
