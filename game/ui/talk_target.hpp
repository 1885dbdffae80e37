#pragma once
// A row of the talk-target table: the townsperson or house object the hero meets, the
// screen the action button then opens and the sub-panel shown on arrival.

#include <cstdint>
#include <string>

#include "engine/reflect/describe.hpp"

namespace game {

struct talk_target {
    ENG_RECORD(talk_target)
    std::string name;           ///< the object's name in the scene ("04_bank_h")
    int32_t screen = 0;         ///< the screen number the action button opens
    int32_t sub_panel = -1;     ///< the sub-panel of ui_arr_sub shown on arrival; -1 none
    int32_t from_tutorial = 0;  ///< the tutorial step from which it opens (before: a swing)
};

}  // namespace game
