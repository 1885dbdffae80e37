/*
 * Drives the tutorial as a list of done flags plus one current step number held in the shared
 * settings. Loading fills both from the save; after that a feature marks its step and the check
 * walks the list from the start, applying each done step's effects until the first undone one,
 * which becomes current. Once the last step is done the number moves to its finished value and
 * later checks skip the walk. The check also redraws the machines and writes progress, so Awake
 * and the load must come before it, or blank state would replace the stored one.
 */
#include "game/field/tutorial_script.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/table_columns.hpp"
#include "game/core/world_stats.hpp"

namespace game {

namespace {

constexpr int64_t step3_coins = 15000;
constexpr int32_t step3_medicine = 200;
constexpr int64_t step6_coins = 1000;
constexpr float full_need = 100;
/// While the tutorial stands at this step or earlier, every check feeds and waters her.
constexpr int32_t fed_up_to = tutorial_step::diary;

void show(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void feed_zombie(world_stats& world) {
    world.zombie_food = full_need;
    world.zombie_water = full_need;
}

}  // namespace

ENG_DESCRIBE(tutorial, void) {
    t.field("tuto_object", &tutorial::tuto_object);
    t.field("plan_title", &tutorial::plan_title);
    t.field("plan", &tutorial::plan);
    t.field("tuto_completed", &tutorial::tuto_completed);
    t.field("complete_bar", &tutorial::complete_bar);
    t.field("current_bar", &tutorial::current_bar);
    t.field("sign_object", &tutorial::sign_object);
    t.field("hideObjects", &tutorial::hideObjects);
    t.field("showObjects", &tutorial::showObjects);
    t.field("otherUseObject", &tutorial::otherUseObject);
}

ENG_DESCRIBE(machine_onoff, void) {
    t.field("broken_machine", &machine_onoff::broken_machine);
    t.field("material_num", &machine_onoff::material_num);
    t.field("repaired_machine", &machine_onoff::repaired_machine);
}

ENG_DESCRIBE(Tutorial_script, eng::Component) {
    t.field("tutorial_frame_object", &Tutorial_script::tutorial_frame_object);
    t.field("tutorial_arr", &Tutorial_script::tutorial_arr);
    t.field("repair_machine", &Tutorial_script::repair_machine);
    t.field("machine_onoff_arr", &Tutorial_script::machine_onoff_arr);
    t.field("tuto_7_sign_sub", &Tutorial_script::tuto_7_sign_sub);
    t.field("onTutString", &Tutorial_script::onTutString);
    t.field("shouldSkipLastTut", &Tutorial_script::shouldSkipLastTut);
    t.field("btnAniGo", &Tutorial_script::btnAniGo);
    t.field("playFiger", &Tutorial_script::playFiger);
    t.op("Load_tuto_completed", &Tutorial_script::Load_tuto_completed);
    t.op("check_tutorial", &Tutorial_script::check_tutorial);
    t.op("check_repair_machine", &Tutorial_script::check_repair_machine);
    t.op("save_repair_machine", &Tutorial_script::save_repair_machine);
    t.op("btn_repair_machine", &Tutorial_script::btn_repair_machine);
    t.op("btn_machine_upgrade_sub", &Tutorial_script::btn_machine_upgrade_sub);
    t.op("AddTuto", &Tutorial_script::AddTuto);
}

void Tutorial_script::Awake() {
    singletone& settings = singletone::Instance();
    // The value already in the shared settings must be tested before the stored step replaces it
    // just below.
    if (settings.On_tutorial > 0) shouldSkipLastTut = true;
    // The key comes from onTutString here, in check_tutorial and in finish; they must agree or the
    // step is not read back.
    settings.On_tutorial =
        SaveStore(engine()).integer(TextKey{onTutString, keys::On_tutorial_v2.fallback});
}

void Tutorial_script::Load_tuto_completed() {
    const SaveStore store(engine());
    set_column(tutorial_arr, &tutorial::tuto_completed,
               store.integers(keys::Tuto_completed, tutorial_arr.size()));
    // A finished tutorial means all machines work, so the stored repair flags are not read.
    if (singletone::Instance().first_time == 1) {
        repair_machine.fill(1);
        return;
    }
    const std::vector<int32_t> flags = store.integers(keys::Repair_machine, repair_machine.size());
    // The copy has no bound of its own; it relies on the store returning no more than the 3 flags
    // asked for.
    std::copy(flags.begin(), flags.end(), repair_machine.begin());
}

void Tutorial_script::check_tutorial() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    singletone& settings = singletone::Instance();
    world_stats& world = *r.world;
    if (settings.On_tutorial <= fed_up_to) feed_zombie(world);
    // Normal end: the last step was current and is now marked. finish moves On_tutorial on, so the
    // walk below is passed over and the closing screen is not entered a second time.
    if (settings.On_tutorial == tutorial_step::home_ticket &&
        tutorial_arr[tutorial_step::home_ticket].tuto_completed == 1) {
        show(tuto_7_sign_sub, false);
        // A tutorial taken over from an earlier run ends quietly.
        if (!shouldSkipLastTut) world.ui_enter(screen::tutorial_finished);
        finish();
        show(tutorial_frame_object, false);
    }
    if (settings.On_tutorial < tutorial_step::finished) {
        feed_zombie(world);
        world.InitLocksAndTujian();
        show(tutorial_frame_object, true);
        for (size_t q = 0; q < tutorial_arr.size(); ++q) {
            // The walk restarts at step 0 on each check, so flags set out of order wait here: with
            // steps 0, 1 and 3 done, step 2 becomes current and step 3 has no effect yet.
            if (tutorial_arr[q].tuto_completed != 1) {
                stand_at(q);
                break;
            }
            const tutorial& step = tutorial_arr[q];
            show(step.tuto_object, false);
            show(step.sign_object, false);
            show(step.complete_bar, true);
            // With all steps done this reaches home_ticket as well, whose effect finishes the
            // tutorial from inside the loop.
            apply_done_step(q);
        }
    } else {
        show(tutorial_frame_object, false);
        for (const tutorial& step : tutorial_arr) show(step.sign_object, false);
    }
    check_repair_machine();
    SaveStore store(engine());
    store.set(keys::Tuto_completed, column(tutorial_arr, &tutorial::tuto_completed));
    // Read only now, since stand_at or finish may have changed the step during this check.
    store.set(TextKey{onTutString, keys::On_tutorial_v2.fallback}, settings.On_tutorial);
    store.save();
}

void Tutorial_script::apply_done_step(size_t q) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    switch (static_cast<int32_t>(q)) {
        case tutorial_step::coins:
            // These are floors, not payments: 9000 coins become 15000 and 20000 stay. Being
            // applied by each walk, they refill what was spent until the tutorial ends.
            world.gold = std::max(world.gold, step3_coins);
            world.drug = std::max(world.drug, step3_medicine);
            feed_zombie(world);
            world.check_moneyData();
            break;
        case tutorial_step::first_change:
            show(tutorial_arr[q].otherUseObject, false);
            break;
        case tutorial_step::junk_sale:
            // Paid again by every check until the tutorial ends, a restart's included.
            world.gold += step6_coins;
            world.check_moneyData();
            break;
        case tutorial_step::home_ticket:
            show(tuto_7_sign_sub, false);
            world.ui_enter(screen::tutorial_finished);
            finish();
            break;
        default:
            break;
    }
}

void Tutorial_script::stand_at(size_t q) {
    // Replays the lists from step 0 so that a restart applies the same changes as playing through;
    // where two steps name the same object the later one wins, and within a step showing beats
    // hiding.
    for (size_t i = 0; i <= q; ++i) {
        for (const auto& o : tutorial_arr[i].hideObjects) show(o, false);
        for (const auto& o : tutorial_arr[i].showObjects) show(o, true);
    }
    singletone::Instance().On_tutorial = static_cast<int32_t>(q);
    const tutorial& step = tutorial_arr[q];
    show(step.tuto_object, true);
    show(step.sign_object, true);
    show(step.complete_bar, false);
    for (size_t i = 0; i < tutorial_arr.size(); ++i) show(tutorial_arr[i].current_bar, i == q);
    if (static_cast<int32_t>(q) == tutorial_step::home_ticket) show(tuto_7_sign_sub, true);
}

void Tutorial_script::finish() {
    singletone& settings = singletone::Instance();
    // first_time 1 is what makes the next load treat all machines as repaired.
    settings.first_time = 1;
    settings.On_tutorial = tutorial_step::finished;
    SaveStore store(engine());
    store.set(keys::first_time, settings.first_time);
    store.set(TextKey{onTutString, keys::On_tutorial_v2.fallback}, settings.On_tutorial);
    store.save();
}

void Tutorial_script::complete_step(int32_t step) {
    if (step < 0 || static_cast<size_t>(step) >= tutorial_arr.size()) return;
    tutorial_arr[static_cast<size_t>(step)].tuto_completed = 1;
    check_tutorial();
}

void Tutorial_script::check_repair_machine() {
    for (size_t i = 0; i < machine_onoff_arr.size(); ++i) {
        // Any value but 0 counts as repaired here, while a step must be exactly 1 to count as
        // done.
        const bool repaired = repair_machine[i] != 0;
        show(machine_onoff_arr[i].broken_machine, !repaired);
        for (const auto& o : machine_onoff_arr[i].repaired_machine) show(o, repaired);
    }
    save_repair_machine();
}

void Tutorial_script::save_repair_machine() {
    SaveStore store(engine());
    store.set(keys::Repair_machine, repair_machine);
    store.save();
}

}  // namespace game
