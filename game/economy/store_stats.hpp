#pragma once
// The town's shop counters, reached as h::script->_store_stats. For now: the four item
// lists, indexed by the counter the player taps.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

/// One shop counter.
struct list_store {
    ENG_RECORD(list_store)
    eng::Ref<eng::Object> target;  ///< the counter's highlight
    int32_t item_num = 0;          ///< the item number sold there
};

class store_stats : public eng::Component {
    ENG_COMPONENT(store_stats)
public:
    std::vector<list_store> list_store_arr;       ///< the store, for coins
    std::vector<list_store> list_store2_arr;      ///< the second store, for coins
    std::vector<list_store> list_stall_arr;       ///< the stall, for coins
    std::vector<list_store> list_magicstore_arr;  ///< the magic store, for diamonds

    // ---- The home machines' upgrade (machine_upgrade.cpp) ----
    /// The upgrade button of machine `machine`: feeds what the next level needs from the
    /// inventory, raises the level when both materials are in, redraws and saves.
    void btn_machine_upgrade(int32_t machine);
    /// Takes only the missing amounts of the level's two materials from the inventory.
    void btn_machine_upgrade_sub(int32_t machine);
    void check_machine_levelup(int32_t machine);
};

}  // namespace game
