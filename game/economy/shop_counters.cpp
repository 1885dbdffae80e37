// The four item counters (three for coins, the magic store for diamonds) and the pub: the
// selected entry's highlight and price, and buying into the lowest free pocket slot.

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/currency.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"

namespace game {

namespace {

constexpr int32_t pub_drink = 28;  // the item whose price the pub asks
// Health points for one drink; the effect column of item 28 is not consulted.
constexpr float pub_health = 10;

// Decides which balance is compared and charged, and which notice appears when it falls short.
enum class paid_in { coins, diamonds };

/// One counter's parts, so the four share one way of selecting and buying.
struct counter {
    // The references lead into one store_stats, so a counter passed by value still changes that
    // store's selection and price text. It must not outlive the store.
    const store_stats& store;
    std::vector<list_store>& entries;
    int32_t& selected;
    eng::Ref<eng::Text>& price;
    paid_in currency;
};

// Null for a number outside the table; select then leaves the price alone and buy stops before
// charging.
const item_stats* item_of(const Registry& r, int32_t item) {
    const auto& items = r.tables->item_arr;
    return item >= 0 && static_cast<size_t>(item) < items.size() ? &items[static_cast<size_t>(item)]
                                                                 : nullptr;
}

// A selection that names no entry, such as -1, is allowed and gives null.
const list_store* entry_of(const counter& c, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < c.entries.size() ? &c.entries[static_cast<size_t>(i)]
                                                               : nullptr;
}

void select(const Registry& r, counter c, int32_t i) {
    world_stats& world = *r.world;
    world.sound_play(menu_sound::tap);
    const list_store* next = entry_of(c, i);
    // An index without an entry still plays the tap, but the old selection, highlight and price
    // stay.
    if (!next) return;
    // The old highlight goes off before the new one comes on. In the other order, tapping the
    // selected entry again would leave it dark.
    if (const list_store* previous = entry_of(c, c.selected); previous && previous->target)
        previous->target->SetActive(false);
    if (next->target) next->target->SetActive(true);
    c.selected = i;
    if (const item_stats* item = item_of(r, next->item_num); item && c.price)
        c.price->text = Currency::currency(item->buy_price);
}

// Every refusal comes before the first change to money or pocket, so a failed purchase costs
// nothing. The balance is tested before the pocket: a hero short of money with a full pocket is
// told about the money.
void buy(const Registry& r, counter c) {
    world_stats& world = *r.world;
    const list_store* entry = entry_of(c, c.selected);
    const item_stats* item = entry ? item_of(r, entry->item_num) : nullptr;
    if (!item) return;
    const bool diamonds = c.currency == paid_in::diamonds;
    // A balance equal to the price is enough: 50 coins buy an entry at 50 and leave 0.
    if (diamonds ? world.dia < item->buy_price : world.gold < item->buy_price) {
        world.effect_systemtext(diamonds ? notice::diamond : notice::money);
        return;
    }
    // 10, 20 or 30 slots depending on the sheets bought, or 0 when the registry is incomplete or
    // the sheet count is out of range.
    const int32_t usable = c.store.GetShoreLength();
    if (usable <= 0) return;
    auto& pockets = r.slots->pocket_arr;
    pocket* free_slot = nullptr;
    // Slots past the usable length are never offered, even if pocket_arr is longer. With slots 0,
    // 1 and 3 taken, slot 2 is filled.
    for (int32_t i = 0; i < usable && static_cast<size_t>(i) < pockets.size(); ++i)
        if (pockets[static_cast<size_t>(i)].stats != 1) {
            free_slot = &pockets[static_cast<size_t>(i)];
            break;
        }
    if (!free_slot) {
        world.effect_systemtext(notice::pocketfull);
        return;
    }
    if (diamonds)
        world.dia -= item->buy_price;
    else
        world.gold -= item->buy_price;
    world.check_moneyData();
    // Both fields are set before check_pocket runs; with stats alone, the slot would show up
    // holding whatever item number it had last.
    free_slot->stats = 1;
    free_slot->item = entry->item_num;
    world.check_pocket();
    world.effect_success();
    world.sound_play(menu_sound::trade);
}

}  // namespace

namespace {

// The braces fill counter in its declared order: store, entries, selection, price text, currency.
// A new one is built for each click and dropped afterwards.
counter store_counter(store_stats& s) {
    return {s, s.list_store_arr, s.target_num_store, s.text_price_store, paid_in::coins};
}
counter store2_counter(store_stats& s) {
    return {s, s.list_store2_arr, s.target_num_store2, s.text_price_store2, paid_in::coins};
}
counter stall_counter(store_stats& s) {
    return {s, s.list_stall_arr, s.target_num_stall, s.text_price_stall, paid_in::coins};
}
// The one counter of the four that charges diamonds.
counter magicstore_counter(store_stats& s) {
    return {s, s.list_magicstore_arr, s.target_num_magicstore, s.text_price_magicstore,
            paid_in::diamonds};
}

}  // namespace

// select and buy use the registry's pointers untested, so the check for complete has to stand in
// front of them, here and in the other click and buy methods.
void store_stats::click_target_store(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    select(r, store_counter(*this), i);
}
void store_stats::click_target_store2(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    select(r, store2_counter(*this), i);
}
void store_stats::click_target_stall(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    select(r, stall_counter(*this), i);
}
void store_stats::click_target_magicstore(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    select(r, magicstore_counter(*this), i);
}
void store_stats::buy_store_item() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    buy(r, store_counter(*this));
}
void store_stats::buy_store2_item() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    buy(r, store2_counter(*this));
}
void store_stats::buy_stall_item() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    buy(r, stall_counter(*this));
}
void store_stats::buy_magicstore_item() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    buy(r, magicstore_counter(*this));
}

// Needs no free pocket slot and no selection: the drink works at once and adds 10 to health.
void store_stats::buy_pub_item() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    const item_stats* drink = item_of(r, pub_drink);
    if (!drink) return;
    if (world.gold < drink->buy_price) {
        world.effect_systemtext(notice::money);
        return;
    }
    world.gold -= drink->buy_price;
    world.check_moneyData();
    world.player_HP += pub_health;
    world.check_PlayerhelthData();
    world.effect_yum();
}

}  // namespace game
