#pragma once
// The town's shop counters, reached as the registry's shops: the four item counters and
// the pub (shop_counters.cpp), the junk shop's sales (junk_shop.cpp); how many pocket
// slots take purchases; and the bag's slot selection with its drop dialog
// (store_selection.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "game/core/registry.hpp"

namespace eng {
class Image;
class Localize;
class Object;
class Text;
}  // namespace eng

namespace game {

struct pocket;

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
    // The selected entry of each counter (-1 before the first tap) and its price line.
    int32_t target_num_store = -1;
    int32_t target_num_store2 = -1;
    int32_t target_num_stall = -1;
    int32_t target_num_magicstore = -1;
    eng::Ref<eng::Text> text_price_store;
    eng::Ref<eng::Text> text_price_store2;
    eng::Ref<eng::Text> text_price_stall;
    eng::Ref<eng::Text> text_price_magicstore;

    // The cart shop: one highlight per cart, the selected cart, its price, the button's
    // label, the two currency pictures (coins, diamonds) and the one on show.
    std::vector<eng::Ref<eng::Object>> target_sot;
    int32_t target_num_sot = -1;
    eng::Ref<eng::Text> text_price_sot;
    eng::Ref<eng::Text> text_button_sot;
    std::vector<eng::Sprite> m_spPayMent;
    eng::Ref<eng::Image> m_imgPayMent;
    // The map: one highlight per area, the area selected.
    std::vector<eng::Ref<eng::Object>> target_map;
    int32_t target_num_map = -1;

    // The training hall: one highlight per skill, the skill selected, its caption.
    std::vector<eng::Ref<eng::Object>> target_status;
    int32_t target_num_status = -1;
    eng::Ref<eng::Text> text_price_status;

    // The fortune cookie: one highlight per price tier, the tier selected.
    std::vector<eng::Ref<eng::Object>> target_cookie;
    int32_t target_num_cookie = -1;

    // The vaccine machine: one highlight per kind, the kind selected, the kind last made.
    std::vector<eng::Ref<eng::Object>> target_vaccine;
    int32_t target_num_vaccine = -1;
    int32_t thisTargetVaccinNum = 0;
    eng::Ref<eng::Object> closeBtn;  ///< shown by a vaccine made once the tutorial's end is done

    // Trades with the food-buying boy and the coin changer in this run (never saved).
    int32_t sell_food_time = 0;
    int32_t sell_gold_time = 0;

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
    void click_target_store(int32_t i);
    void click_target_store2(int32_t i);
    void click_target_stall(int32_t i);
    void click_target_magicstore(int32_t i);
    void buy_store_item();
    void buy_store2_item();
    void buy_stall_item();
    void buy_magicstore_item();
    void buy_pub_item();  ///< the drink is taken on the spot

    void click_target_sot(int32_t i);
    void check_sot_button();  ///< also run as the cart shop opens
    void buy_sot_item();      ///< buys the selected cart, or switches to it when owned

    void click_target_status(int32_t i);
    void upgrade_status();  ///< a step of the selected skill, as the hero panel's button
    void show_status_price();

    void click_target_cookie(int32_t i);
    /// Opens the cup choice when the tier can be paid; nothing is paid yet.
    void buy_cookie();
    /// The selected tier's price, or -1 before a tier is chosen.
    int32_t cookie_price() const;

    void click_target_map(int32_t i);
    void buy_map_teleport();
    void teleport_bought();
    void home_teleport();

    void click_target_vaccine(int32_t kind);
    /// Pays for the selected vaccine and starts the zombie's change.
    void make_vaccine();
    /// Asks for the advertisement whose reward is MakeVaccineAgain.
    void WatchAndToVaccin();
    /// The last vaccine's change once more, unpaid: the advertisement's reward.
    void MakeVaccineAgain();

    void btn_use_pocket();  ///< the selected pocket item on the hero
    void btn_use_pocket_HP(pocket& slot);
    void btn_feed_pocket();  ///< the selected pocket item to the zombie
    void btn_feed_pocket_water(pocket& slot);
    void btn_feed_pocket_food(pocket& slot);
    void btn_revive_pocket();

    // The townspeople's trades (npc_trades.cpp).
    void btn_npc_trade0();
    void btn_npc_trade1();
    void btn_npc_trade2();
    void btn_npc_trade3();  ///< pocket item 9 for a fever
    void btn_npc_trade4();
    void btn_npc_trade5();
    void btn_npc_exchange_1();
    void btn_npc_purchasefood();
    void btn_npc_goldtodia();
    void btn_npc_buysavedrug();
    void btn_npc_buyfeiji();
    void btn_npc_buyfeiji01();

    void sellall_junkshop();
    void sellunUseful_junkshop();  ///< keeps upgrade materials and the trades' goods
    void sell_junkshop();          ///< the selected inventory stack

    /// Redraws the panels' views of the selected slot; the refreshes of both stores run it.
    void show_target_details();
    // ---- The home machines' upgrade (machine_upgrade.cpp) ----
    /// The upgrade button of machine `machine`: feeds what the next level needs from the
    /// inventory, raises the level when both materials are in, redraws and saves.
    void btn_machine_upgrade(int32_t machine);
    /// Takes only the missing amounts of the level's two materials from the inventory.
    void btn_machine_upgrade_sub(int32_t machine);
    void check_machine_levelup(int32_t machine);

private:
    RegistryLink registry_{"store_stats",
                           {Entry::world, Entry::hero, Entry::hero_stats, Entry::tables,
                            Entry::slots, Entry::quests, Entry::tutorial}};
};

/// The junk shop's factor on a sale: the hero's level below 2, else half of it.
int32_t junk_level_factor(int32_t level);

/// A counter's selection moving from entry `selected` to entry `next`: the old highlight
/// goes, the new one shows (numbers without a highlight are passed over), `selected` = next.
void move_highlight(const std::vector<eng::Ref<eng::Object>>& highlights, int32_t& selected,
                    int32_t next);

/// Of the generator's charge, whatever the vaccine.
inline constexpr float vaccine_charge = 400;

}  // namespace game
