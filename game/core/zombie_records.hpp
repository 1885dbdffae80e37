#pragma once
// Table rows of the zombie's forms, six groups of them (one per vaccine kind).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

/// One zombie form (not the world's state field of the same name).
struct zombie_stats {
    ENG_RECORD(zombie_stats)
    int32_t open = 0;                     ///< 1 once met (saved)
    eng::Ref<eng::Object> image;          ///< its picture in the diary; the parent is the slot
    eng::Ref<eng::Object> zombie_object;  ///< her figure at home in this form
    std::string name;                     ///< the localization term of its name
    eng::Ref<eng::Object> text_name;      ///< the diary text showing the name
    eng::Sprite sprite;                   ///< shown when the form is newly taken
    eng::Ref<eng::Object> alarm;          ///< the new-form badge on the diary slot
};

/// One form group. The first form of group 5 is the final form.
struct zombie_group {
    ENG_RECORD(zombie_group)
    std::vector<zombie_stats> zombie_group_arr;
};

}  // namespace game
