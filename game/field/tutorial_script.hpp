#pragma once
// The eight tutorial steps, the three machine repairs and the machines' looks, reached as
// the registry's tutorial. For now: the tables, the current step's load at creation and the
// loads and saves of the steps and repair flags.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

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
    std::array<tutorial, 8> tutorial_arr{};
    std::array<int32_t, 3> repair_machine{};  ///< 1 once machine 0, 1 or 2 is repaired (saved)
    std::array<machine_onoff, 3> machine_onoff_arr{};
    std::string onTutString = "On_tutorial_v2";  ///< the save key of the current step
    bool shouldSkipLastTut = false;  ///< the tutorial was under way when the scene started

    /// Remembers whether the tutorial was already under way, then reads the current step.
    void Awake() override;

    /// Reads the steps and the repair flags; every flag is 1 once the tutorial is finished.
    void Load_tuto_completed();
    /// Writes the repair flags and makes them durable.
    void save_repair_machine();
};

}  // namespace game
