#pragma once
// The town's shop counters, reached as h::script->_store_stats: the four item lists,
// indexed by the counter the player taps; how many pocket slots take purchases; and the
// bag's slot selection with its drop dialog (store_selection.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Image;
class Localize;
class Object;
class Text;
}  // namespace eng

namespace game {

/// One shop counter.
struct list_store {
    ENG_RECORD(list_store)
    eng::Ref<eng::Object> target;  ///< the counter's highlight
    int32_t item_num = 0;          ///< the item number sold there
};

/// What a panel shows of the selected slot.
struct slot_info {
    ENG_RECORD(slot_info)
    eng::Ref<eng::Object> root;  ///< shown while the selection is an occupied slot of the panel
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::Localize> name;
    eng::Ref<eng::Localize> desc;
    eng::Ref<eng::Text> info;  ///< the stack's pieces and weight, or the item's weight
};

class store_stats : public eng::Component {
    ENG_COMPONENT(store_stats)
public:
    std::vector<list_store> list_store_arr;       ///< the store, for coins
    std::vector<list_store> list_store2_arr;      ///< the second store, for coins
    std::vector<list_store> list_stall_arr;       ///< the stall, for coins
    std::vector<list_store> list_magicstore_arr;  ///< the magic store, for diamonds

    /// The selected slot: 0 to 29 the inventory, 30 to 59 the pocket (slot − 30).
    int32_t target_num_inven = -1;                    ///< nothing is selected before the first tap
    std::vector<eng::Ref<eng::Object>> target_inven;  ///< one highlight frame per number
    eng::Ref<eng::Object> frame_drop;                 ///< the drop question
    /// The inventory panel: shown on the field bag screen, hidden on the home pocket screen.
    eng::Ref<eng::Object> cart;
    /// [0] the inventory panel's view of the selection, [1] the pocket panel's.
    std::array<slot_info, 2> target_details{};

    /// Pocket slots that take purchases: 10 per sheet owned, 0 for a broken sheet count.
    int32_t GetShoreLength() const;
    void click_target_inven(int32_t number);
    void ask_drop();
    void ask_drop_vaccia();  ///< the home pocket screen's drop: pocket slots only
    void ask_drop_no();
    void btn_drop_inven();
    /// Redraws the panels' views of the selected slot; the refreshes of both stores run it.
    void show_target_details();
    // ---- The home machines' upgrade (machine_upgrade.cpp) ----
    /// The upgrade button of machine `machine`: feeds what the next level needs from the
    /// inventory, raises the level when both materials are in, redraws and saves.
    void btn_machine_upgrade(int32_t machine);
    /// Takes only the missing amounts of the level's two materials from the inventory.
    void btn_machine_upgrade_sub(int32_t machine);
    void check_machine_levelup(int32_t machine);
};

}  // namespace game
