#pragma once
// Table rows of the vaccines and the three home machines (0 coins, 1 medicine, 2 the
// generator).

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

/// The cost of one vaccine kind (index 0 to 5).
struct vaccine {
    ENG_RECORD(vaccine)
    int32_t drug = 0;  ///< medicine
    int32_t gold = 0;  ///< coins
};

/// The texts and pictures of one machine on the machine screen.
struct machine_ui {
    ENG_RECORD(machine_ui)
    eng::Ref<eng::Object> level;           ///< "lv.{0}"
    eng::Ref<eng::Object> current_effect;  ///< "{0}/s"
    eng::Ref<eng::Object> next_effect;     ///< "{0}/s"
    eng::Ref<eng::Object> item0;           ///< picture of the first upgrade material
    eng::Ref<eng::Object> gage_item0;
    eng::Ref<eng::Object> text_item0_now;  ///< "{0}/{1}"
    eng::Ref<eng::Object> item1;
    eng::Ref<eng::Object> gage_item1;
    eng::Ref<eng::Object> text_item1_now;
};

/// What a machine needs to leave one level (index: the level, 0 to 8; one table for all).
struct machine_upgrade {
    ENG_RECORD(machine_upgrade)
    int32_t item0 = 0;  ///< source number of the first material
    int32_t item0_max = 0;
    int32_t item1 = 0;  ///< source number of the second material
    int32_t item1_max = 0;
};

/// One machine (index: the machine number).
struct machine_group {
    ENG_RECORD(machine_group)
    std::string group_name;  ///< its localization term; not read by the code
    /// Output per second at each level 0 to 9: coins (machine 0), medicine (machine 1);
    /// machine 2 always adds 1 to the generator and only shows these.
    std::array<int32_t, 10> num{};
    int32_t item0_now = 0;  ///< first material delivered toward the next level (saved)
    int32_t item1_now = 0;  ///< second material delivered (saved)
};

/// What `machine` makes in a second at `level`; nothing outside the table.
inline int32_t machine_rate(const machine_group& machine, int32_t level) {
    return level >= 0 && static_cast<size_t>(level) < machine.num.size() ? machine.num[level] : 0;
}

}  // namespace game
