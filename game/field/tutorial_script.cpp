#include "game/field/tutorial_script.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/table_columns.hpp"

namespace game {

ENG_DESCRIBE(tutorial, void) {
    t.field("tuto_object", &tutorial::tuto_object);
    t.field("plan_title", &tutorial::plan_title);
    t.field("plan", &tutorial::plan);
    t.field("tuto_completed", &tutorial::tuto_completed);
    t.field("complete_bar", &tutorial::complete_bar);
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
    t.field("tutorial_arr", &Tutorial_script::tutorial_arr);
    t.field("repair_machine", &Tutorial_script::repair_machine);
    t.field("machine_onoff_arr", &Tutorial_script::machine_onoff_arr);
    t.field("onTutString", &Tutorial_script::onTutString);
    t.field("shouldSkipLastTut", &Tutorial_script::shouldSkipLastTut);
    t.op("Load_tuto_completed", &Tutorial_script::Load_tuto_completed);
    t.op("save_repair_machine", &Tutorial_script::save_repair_machine);
}

void Tutorial_script::Awake() {
    singletone& settings = singletone::Instance();
    if (settings.On_tutorial > 0) shouldSkipLastTut = true;
    settings.On_tutorial =
        SaveStore(engine()).integer(TextKey{onTutString, keys::On_tutorial_v2.fallback});
}

void Tutorial_script::Load_tuto_completed() {
    const SaveStore store(engine());
    set_column(tutorial_arr, &tutorial::tuto_completed,
               store.integers(keys::Tuto_completed, tutorial_arr.size()));
    if (singletone::Instance().first_time == 1) {
        repair_machine.fill(1);
        return;
    }
    const std::vector<int32_t> flags = store.integers(keys::Repair_machine, repair_machine.size());
    std::copy(flags.begin(), flags.end(), repair_machine.begin());
}

void Tutorial_script::save_repair_machine() {
    SaveStore store(engine());
    store.set(keys::Repair_machine, repair_machine);
    store.save();
}

}  // namespace game
