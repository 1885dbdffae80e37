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
};

}  // namespace game
