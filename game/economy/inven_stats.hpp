#pragma once
// The hero's two stores of goods: the inventory (the cart's load, 30 stacks of junk
// sources) and the pocket (30 slots of shop items in three sheets of 10). Reached as
// the registry's slots; the slots' contents are saved by the world.

#include <array>
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

/// One inventory slot. Emptying it keeps `item`.
struct inven {
    ENG_RECORD(inven)
    eng::Ref<eng::Object> inven_object;      ///< the slot's picture
    eng::Ref<eng::Object> inven_num_object;  ///< the count badge
    eng::Ref<eng::Object> inven_num_text;
    int32_t stats = 0;     ///< 0 empty, 1 occupied (saved)
    int32_t item = 0;      ///< source number (saved)
    int32_t item_num = 0;  ///< pieces (saved)
    /// Set by the refresh while the slot shows the upgrade-material picture: the next
    /// upgrade of a machine needs this source.
    bool upgrade_mark = false;
};

/// One pocket slot, holding one item. Emptying it keeps `item`.
struct pocket {
    ENG_RECORD(pocket)
    eng::Ref<eng::Object> pocket_object;  ///< the slot's picture
    int32_t stats = 0;                    ///< 0 empty, 1 occupied (saved)
    int32_t item = 0;                     ///< item number (saved)
};

class inven_stats : public eng::Component {
    ENG_COMPONENT(inven_stats)
public:
    std::array<inven, 30> inven_arr{};
    std::array<pocket, 30> pocket_arr{};
};

}  // namespace game
