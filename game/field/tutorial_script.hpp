#pragma once
// The eight tutorial steps, the three machine repairs and the machines' looks, reached as
// the registry's tutorial. Other features mark their step done and call complete_step; the
// check moves the current step on, pays the steps' one-time effects and stores the progress.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/routine/routine.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Object;
}

namespace game {

/// One tutorial step.
struct tutorial {
    ENG_RECORD(tutorial)
    eng::Ref<eng::Object> tuto_object;  ///< the step's guide object
    eng::Ref<eng::Object> plan_title;   ///< texts of the step; the code does not write them
    eng::Ref<eng::Object> plan;
    int32_t tuto_completed = 0;  ///< 1 once done (saved)
    eng::Ref<eng::Object> complete_bar;
    eng::Ref<eng::Object> current_bar;  ///< the line's highlight while it is the current step
    eng::Ref<eng::Object> sign_object;  ///< the pointing sign
    /// Hidden, or shown, once the tutorial has reached this step.
    std::vector<eng::Ref<eng::Object>> hideObjects;
    std::vector<eng::Ref<eng::Object>> showObjects;
    eng::Ref<eng::Object> otherUseObject;  ///< the extra object of step 4
};

/// One broken machine at home (0 coins, 1 medicine, 2 the generator).
struct machine_onoff {
    ENG_RECORD(machine_onoff)
    eng::Ref<eng::Object> broken_machine;  ///< the wreck shown while unrepaired
    int32_t material_num = 0;              ///< the source whose piece in the inventory repairs it
    std::vector<eng::Ref<eng::Object>> repaired_machine;
};

class Tutorial_script : public eng::Component {
    ENG_COMPONENT(Tutorial_script)
public:
    eng::Ref<eng::Object> tutorial_frame_object;  ///< the step panel
    std::array<tutorial, 8> tutorial_arr{};
    std::array<int32_t, 3> repair_machine{};  ///< 1 once machine 0, 1 or 2 is repaired (saved)
    std::array<machine_onoff, 3> machine_onoff_arr{};
    eng::Ref<eng::Object> tuto_7_sign_sub;       ///< the last step's second pointing sign
    std::string onTutString = "On_tutorial_v2";  ///< the save key of the current step
    bool shouldSkipLastTut = false;   ///< the tutorial was under way when the scene started
    eng::Ref<eng::Object> btnAniGo;   ///< the hint that leads to the drink button
    eng::Ref<eng::Object> playFiger;  ///< a pointing finger the drink hint replaces

    /// Remembers whether the tutorial was already under way, then reads the current step.
    void Awake() override;

    /// Reads the steps and the repair flags; every flag is 1 once the tutorial is finished.
    void Load_tuto_completed();
    /// Moves the current step to the first undone one, applying the looks and one-time
    /// effects of the steps done before it, or finishes; redraws the machines and stores
    /// the progress.
    void check_tutorial();
    /// Marks step `step` done and runs the check.
    void complete_step(int32_t step);
    /// Shows each machine broken or repaired as its flag says, and stores the flags.
    void check_repair_machine();
    /// Writes the repair flags and makes them durable.
    void save_repair_machine();
    /// The repair dialog's button for machine `a` (0 coins, 1 medicine, 2 the generator):
    /// repairs it when the inventory holds its material.
    void btn_repair_machine(int32_t a);
    /// Takes one piece of machine `a`'s material from every stack that holds it.
    void btn_machine_upgrade_sub(int32_t a);
    /// The drink hint: it plays for 3 s, then the drink button shows.
    void AddTuto();
    eng::Routine ShowDrinkBtn();

private:
    /// Finished: first_time 1, the step 8, both stored.
    void finish();
    /// The one-time effect of a done step, applied by every check that walks past it.
    void apply_done_step(size_t q);
    /// Makes step q the current one.
    void stand_at(size_t q);
    RegistryLink registry_{"Tutorial_script", {Entry::world, Entry::slots}};
};

}  // namespace game
