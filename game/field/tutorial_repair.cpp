// The tutorial's repairs of the three home machines, each with a piece of its junk, and the
// drink hint that leads a player to the drink button.

#include <algorithm>

#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/field/quest_stats.hpp"
#include "game/field/tutorial_script.hpp"

namespace game {

namespace {

constexpr double drink_hint_seconds = 3;
/// The step each machine's repair completes: machine 0 (coins), 1 (medicine), 2 (generator).
constexpr std::array<int32_t, 3> repair_step = {tutorial_step::coins, tutorial_step::medicine,
                                                tutorial_step::generator};

// The piece count is not looked at, so a stack taken down to 0 still matches until check_inven has
// run.
bool holds(const inven& slot, int32_t source) {
    return slot.stats == 1 && slot.item == source;
}

}  // namespace

// Repairs only when a slot holds the material, but the closing checks run either way, even for a
// machine number out of range.
void Tutorial_script::btn_repair_machine(int32_t a) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    if (a >= 0 && static_cast<size_t>(a) < machine_onoff_arr.size()) {
        const int32_t material = machine_onoff_arr[static_cast<size_t>(a)].material_num;
        const auto& slots = r.slots->inven_arr;
        if (std::any_of(slots.begin(), slots.end(),
                        [material](const inven& slot) { return holds(slot, material); })) {
            world.sound_play(menu_sound::repair);
            btn_machine_upgrade_sub(a);
            world.effect_success();
            repair_machine[static_cast<size_t>(a)] = 1;
            // Set directly rather than through complete_step, so the tutorial check runs once, at
            // the end, after the inventory has been brought up to date. A machine repaired ahead
            // of its turn keeps its mark, and the walk counts it when the earlier steps are done.
            tutorial_arr[static_cast<size_t>(repair_step[static_cast<size_t>(a)])].tuto_completed =
                1;
            world.ui_clear();
        }
    }
    world.check_inven();  // a stack the repair used up is emptied here
    world.check_weight();
    // Redraws the machines from the flag set above and stores it with the steps.
    check_tutorial();
}

void Tutorial_script::btn_machine_upgrade_sub(int32_t a) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (a < 0 || static_cast<size_t>(a) >= machine_onoff_arr.size()) return;
    const int32_t material = machine_onoff_arr[static_cast<size_t>(a)].material_num;
    for (inven& slot : r.slots->inven_arr)
        if (holds(slot, material)) slot.item_num -= 1;
}

void Tutorial_script::AddTuto() {
    if (btnAniGo) btnAniGo->SetActive(true);
    if (playFiger) playFiger->SetActive(false);
    StartCoroutine("ShowDrinkBtn", ShowDrinkBtn());
}

eng::Routine Tutorial_script::ShowDrinkBtn() {
    co_await eng::wait(drink_hint_seconds);
    if (btnAniGo) btnAniGo->SetActive(false);
    // Fetched only after the wait, so the state at the end of the hint decides whether the button
    // shows.
    if (const Registry& r = registry_.get(); r.complete && r.world->drinkbtn)
        r.world->drinkbtn->SetActive(true);
}

// Completes the same step as breaking the practice pile; a second mark leaves the flag at 1 but
// still runs the check.
void world_stats::AddDrinkTuto() {
    Tutorial_script& tutorial = *registry().tutorial;
    tutorial.complete_step(tutorial_step::practice_pile);
    check_inven();
    check_weight();
    registry().quests->quest_plus(28, 1);
}

}  // namespace game
