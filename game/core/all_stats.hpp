#pragma once
// The data tables of the main scene, reached as the registry's tables. Rows are scene
// data read by index; the code never resizes or reorders them and changes only the saved
// progress fields (cart ownership, machine progress, met forms).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "game/core/field_records.hpp"
#include "game/core/machine_records.hpp"
#include "game/core/zombie_records.hpp"

namespace game {

class all_stats : public eng::Component {
    ENG_COMPONENT(all_stats)
public:
    std::vector<object_stats> object_arr;  ///< by field object number; 39 is the safe
    std::vector<source_stats> source_arr;  ///< at least 51; 50's sprite is the empty slot
    std::vector<item_stats> item_arr;      ///< at least 31
    std::array<cart_stats, 10> cart_arr{};
    std::vector<enermy> enermy_arr;  ///< at least 5: encounters pick 0 to 4
    std::array<vaccine, 6> vaccine_arr{};
    std::array<machine_upgrade, 9> machine_upgrade_arr{};  ///< by machine level 0 to 8
    std::array<machine_group, 3> machine_arr{};
    std::array<machine_ui, 3> machine_ui_arr{};
    std::array<eng::Ref<eng::Object>, 9> zombie_color_basic{};  ///< by zombie state 0 to 8
    /// The count-down digit places (minutes tens, units, seconds tens, units), then the
    /// whole display.
    std::array<eng::Ref<eng::Object>, 5> zombie_waiting_time{};
    /// Form groups by vaccine kind: 14, 14, 14, 16, 8 forms, then the final form.
    std::array<zombie_group, 6> zombie_group_arr{};
    std::vector<int32_t> cookie_price_arr;  ///< coins, by cookie tier
    eng::Ref<eng::Object> zombie_speedup_btn;
};

}  // namespace game
