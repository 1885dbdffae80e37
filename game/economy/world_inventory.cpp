// The inventory, the pocket and the cart: both views' refreshes (each stores its slots),
// the carried gear's effects, the junk shop's valuations of the load, the pocket sheets,
// the cart in use, the bag's action buttons and the map marker.

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/currency.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"
#include "game/ui/notice_kinds.hpp"

namespace game {

namespace {

// The refreshes here run one way, from the slot, sheet and cart records to the scene, so code that
// changes a record calls the matching check afterwards. check_inven also caches upgrade_mark in
// each inventory slot. The junk shop's valuation and clearing of un-useful pieces read that mark
// instead of working it out, so they rely on check_inven having run since items or machine levels
// last changed. check_pocket rebuilds the hero's gear bonuses from nothing on each run. Both slot
// refreshes end by redrawing the selection's details and saving.
constexpr size_t empty_picture = 50;  // the source whose picture is an empty slot
constexpr int32_t revival_medicine = 17;
constexpr int32_t kept_for_trades[] = {47, 48};
constexpr int32_t dead_zombie = 8;
// Serves twice: as the end of the valid playerGPS range and as the index of the shared marker that
// follows the area markers.
constexpr int32_t field_areas = area::last_field + 1;  // marker 13 stands for every other place
constexpr int32_t sheet_two_price = 200, sheet_three_price = 500;
constexpr int32_t sheet_slots = 10;
constexpr size_t field_button = 0, feed_button = 1, revive_button = 2, home_button = 3;

void set_shown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A holder without an Image component is passed over.
void show_picture(const eng::Ref<eng::Object>& holder, const eng::Sprite& picture) {
    if (eng::Image* image = eng::component_of<eng::Image>(holder)) image->sprite = picture;
}

// Null for a number outside the table, so callers can treat an unknown item like an empty slot.
// The pointer leads into the table itself and must not outlive a change of its size.
template <class T>
const T* row(const std::vector<T>& table, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < table.size() ? &table[static_cast<size_t>(i)]
                                                           : nullptr;
}

/// The next upgrade of some machine needs this source.
bool upgrade_material(const world_stats& world, const all_stats& tables, int32_t source) {
    // Levels count from 0 and row [level] holds what the step to level + 1 takes: a machine at
    // level 0 asks for row 0. A level equal to the table's size has no next step, so that machine
    // marks nothing.
    for (int32_t level : world.machine_level) {
        if (level < 0 || static_cast<size_t>(level) >= tables.machine_upgrade_arr.size()) continue;
        const machine_upgrade& next = tables.machine_upgrade_arr[static_cast<size_t>(level)];
        // The amounts already fed are not looked at, so a material counts until the level itself
        // rises.
        if (next.item0 == source || next.item1 == source) return true;
    }
    return false;
}

/// Upgrade materials, the revival medicine and the goods of the townspeople's trades are
/// kept by the sale of the un-useful pieces.
bool useful(const inven& slot) {
    // upgrade_mark is the value check_inven left in the slot; the two other tests depend on the
    // item number alone.
    return slot.upgrade_mark || slot.item == revival_medicine ||
           std::ranges::find(kept_for_trades, slot.item) != std::end(kept_for_trades);
}

/// Coins for the occupied slots that `counts`, kept within the 32-bit total.
template <class Pred>
int32_t sale_total(const inven_stats& slots, const all_stats& tables, Pred counts) {
    // Summed in 64 bits because the products can pass the 32-bit range: two stacks worth
    // 1,500,000,000 each make 3,000,000,000, which is returned as 2,147,483,647.
    int64_t total = 0;
    for (const inven& slot : slots.inven_arr)
        if (slot.stats == 1 && counts(slot))
            if (const source_stats* source = row(tables.source_arr, slot.item))
                total += int64_t{source->sell_price} * slot.item_num;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t junk_level_factor(int32_t level) {
    // The division drops the remainder: levels 1, 2 and 3 all give 1, levels 4 and 5 give 2, and
    // level 9 gives 4.
    return level < 2 ? level : level / 2;
}

void world_stats::describe_inventory(eng::TypeBuilder<world_stats>& t) {
    // The strings are separate from the C++ identifiers, so renaming a member leaves its described
    // name as it was.
    t.field("lockOne", &world_stats::lockOne);
    t.field("lockTwo", &world_stats::lockTwo);
    t.field("lockTwoBtn", &world_stats::lockTwoBtn);
    t.field("inven_btn", &world_stats::inven_btn);
    t.field("text_price_junkshop", &world_stats::text_price_junkshop);
    t.field("minimee", &world_stats::minimee);
    t.field("hp_sprite", &world_stats::hp_sprite);
    t.op("check_inven", &world_stats::check_inven);
    t.op("check_invenprice", &world_stats::check_invenprice);
    t.op("check_inventprice_unUseful", &world_stats::check_inventprice_unUseful);
    t.op("clear_inven_unUseful", &world_stats::clear_inven_unUseful);
    t.op("check_inven_button", &world_stats::check_inven_button);
    t.op("check_pocket", &world_stats::check_pocket);
    t.op("BuyPacketSheet", &world_stats::BuyPacketSheet);
    t.op("check_pocket_sheets", &world_stats::check_pocket_sheets);
    t.op("check_cart", &world_stats::check_cart);
    t.op("check_minimee", &world_stats::check_minimee);
    t.op("carried_weight", &world_stats::carried_weight);
}

void world_stats::check_inven() {
    const all_stats& tables = *registry().tables;
    // at() throws if the table has no row 50, so the source table must reach that far even when no
    // slot is empty.
    const eng::Sprite empty = tables.source_arr.at(empty_picture).sprite;
    for (inven& slot : registry().slots->inven_arr) {
        // Cleared before the checks below, so that a slot found empty does not keep the mark of
        // its former item.
        slot.upgrade_mark = false;
        const source_stats* source = row(tables.source_arr, slot.item);
        // An occupied slot needs all three: stats 1, a positive count and a known source. Emptying
        // resets only stats; item and item_num keep their old values, so readers must test stats
        // first.
        if (slot.stats != 1 || slot.item_num <= 0 || !source) {
            // A stack that ran out (or names no source) is emptied here.
            if (slot.stats == 1) slot.stats = 0;
            show_picture(slot.inven_object, empty);
            set_shown(slot.inven_num_object, false);
            continue;
        }
        slot.upgrade_mark = upgrade_material(*this, tables, slot.item);
        // The marked picture is used only if the source has one; otherwise a needed material looks
        // like any other item.
        show_picture(slot.inven_object, slot.upgrade_mark && !source->sprite_up.empty()
                                            ? source->sprite_up
                                            : source->sprite);
        set_shown(slot.inven_num_object, true);
        if (eng::Text* badge = eng::component_of<eng::Text>(slot.inven_num_text))
            badge->text = std::to_string(slot.item_num);
    }
    // Runs after the loop, so that the details and the saved data see run-out stacks as already
    // emptied.
    registry().shops->show_target_details();
    Save_invendata();
}

void world_stats::check_invenprice() {
    show_sale([](const inven&) { return true; });
}

void world_stats::check_inventprice_unUseful() {
    // Uses the same test as clear_inven_unUseful, so the price shown covers the stacks that the
    // clearing removes.
    show_sale([](const inven& slot) { return !useful(slot); });
}

// The callers pass lambdas, whose types exist only in this file, so the template's body has to be
// here too.
template <class Pred>
void world_stats::show_sale(Pred counts) {
    // The stored total is without the level factor, which is only written beside it: goods worth
    // 1200 at level 5 store 1200 and show a factor of 2. Whoever pays out has to apply the factor.
    tmp_all_sellprice = sale_total(*registry().slots, *registry().tables, counts);
    if (text_price_junkshop)
        text_price_junkshop->text =
            fmt::format("{} x {}", Currency::currency(tmp_all_sellprice),
                        junk_level_factor(registry().hero_stats->player_level));
}

// No coins are paid here. The total has to be taken before this runs, since a later valuation no
// longer counts the emptied slots.
void world_stats::clear_inven_unUseful() {
    for (inven& slot : registry().slots->inven_arr)
        if (slot.stats == 1 && !useful(slot)) {
            slot.stats = 0;
            slot.item_num = 0;
        }
    check_inven();
    check_weight();
}

void world_stats::check_inven_button(int32_t mode) {
    // Everything is hidden first, so a mode other than 0 or 1 leaves no button showing.
    for (const eng::Ref<eng::Object>& button : inven_btn) set_shown(button, false);
    const auto show = [&](size_t i) {
        if (i < inven_btn.size()) set_shown(inven_btn[i], true);
    };
    if (mode == 0) {
        show(field_button);
    } else if (mode == 1) {
        // Feeding and reviving exclude each other: zombie state 8 offers the revival, any other
        // state the feeding.
        show(zombie_stats[0] == dead_zombie ? revive_button : feed_button);
        show(home_button);
    }
}

void world_stats::check_pocket() {
    const all_stats& tables = *registry().tables;
    player_stats& hero = *registry().hero_stats;
    // The bonuses are sums over the slots, so they must start from zero; otherwise each refresh
    // would add the same gear again.
    hero.player_def = hero.itemeffect_atk = hero.itemeffect_speed = 0;
    hero.itemeffect_exp = hero.itemeffect_fevertime = hero.itemeffect_helth = false;
    hero.itemeffect_masic = hero.itemeffect_bat = false;
    const eng::Sprite empty = tables.source_arr.at(empty_picture).sprite;
    for (const pocket& slot : registry().slots->pocket_arr) {
        const item_stats* item = row(tables.item_arr, slot.item);
        // Unlike check_inven, this only draws an unknown item as empty and leaves the slot's
        // record unchanged.
        if (slot.stats != 1 || !item) {
            show_picture(slot.pocket_object, empty);
            continue;
        }
        show_picture(slot.pocket_object, item->sprite);
        // Defence, attack and speed add up over the slots: two of item 17 with an effect of 5 give
        // 10. The flags do not stack, so a second item 21 changes nothing.
        switch (slot.item) {
            case 13:
            case 14:
            case 15:
            case 16:
            case 27:
                hero.player_def += item->effect;
                break;
            case 17:
            case 18:
            case 19:
            case 20:
                hero.itemeffect_atk += item->effect;
                break;
            case 21:
                hero.itemeffect_exp = true;
                break;
            case 22:
                hero.itemeffect_helth = true;
                break;
            case 23:
            case 30:
                hero.itemeffect_speed += item->effect;
                break;
            case 24:
                hero.itemeffect_masic = true;
                break;
            case 25:
                hero.itemeffect_bat = true;
                break;
            case 26:
                hero.itemeffect_fevertime = true;
                break;
            default:
                break;  // food, drinks, healing and item 28 do nothing while carried
        }
    }
    // These follow the loop because the bonuses are only partly summed until its last slot.
    registry().hero->SetPlayerAutoAttack();
    hero.check_player_stats();
    registry().shops->show_target_details();
    Save_poketdata();
}

// buy_pocket_sheet_data counts the sheets owned beyond the first. It is set outright, not raised
// by one, so lockNum is also the new count.
void world_stats::BuyPacketSheet(int32_t lockNum) {
    if (lockNum == 1) {
        if (dia < sheet_two_price) {
            effect_systemtext(notice::diamond);
            return;
        }
        dia -= sheet_two_price;
        check_moneyData();
        buy_pocket_sheet_data = 1;
    } else if (lockNum == 2) {
        if (dia < sheet_three_price) {
            effect_systemtext(notice::diamond);
            return;
        }
        dia -= sheet_three_price;
        check_moneyData();
        buy_pocket_sheet_data = 2;
    } else {
        // An unknown number leaves before the success effect, the sound and the save.
        return;
    }
    check_pocket_sheets();
    effect_success();
    sound_play(menu_sound::purchase);
    SaveStore store(engine());
    store.set(keys::Poket_buy_sheet, buy_pocket_sheet_data);
    store.save();
}

void world_stats::check_pocket_sheets() {
    // Count 0 shows both locks, 1 only the second, and 2 neither. lockTwoBtn shows only at exactly
    // 1, between the two purchases.
    set_shown(lockOne, buy_pocket_sheet_data < 1);
    set_shown(lockTwo, buy_pocket_sheet_data < 2);
    set_shown(lockTwoBtn, buy_pocket_sheet_data == 1);
    // The slots of a locked sheet lie under its cover and take no taps.
    const int32_t open_slots = sheet_slots * (1 + std::clamp(buy_pocket_sheet_data, 0, 2));
    // Counts 0, 1 and 2 open 10, 20 and 30 slots. The picture's parent is switched, so the whole
    // slot goes, not just its item; a picture without a parent is passed over.
    const auto& pockets = registry().slots->pocket_arr;
    for (size_t i = 0; i < pockets.size(); ++i)
        if (eng::Object* picture = pockets[i].pocket_object.get())
            if (eng::Object* slot = picture->parent())
                slot->SetActive(static_cast<int32_t>(i) < open_slots);
}

void world_stats::check_cart() {
    const all_stats& tables = *registry().tables;
    player& hero = *registry().hero;
    // At most one cart shows; a use_cart outside the list hides them all.
    for (size_t i = 0; i < hero.cart_object.size(); ++i)
        set_shown(hero.cart_object[i], static_cast<int32_t>(i) == use_cart);
    hero.cart_set();
    for (const cart_stats& cart : tables.cart_arr) set_shown(cart.get_icon, cart.get != 0);
    check_weight();
}

void world_stats::check_minimee() {
    for (const eng::Ref<eng::Object>& marker : minimee) set_shown(marker, false);
    const bool in_field = playerGPS >= 0 && playerGPS < field_areas;
    // In area 5 this picks marker 5 and hp_sprite[1]; a negative playerGPS or one past the last
    // field area picks the shared marker and hp_sprite[0].
    const size_t marker = in_field ? static_cast<size_t>(playerGPS) : field_areas;
    if (marker < minimee.size()) set_shown(minimee[marker], true);
    if (!hud_bar.empty() && hud_bar[0]) hud_bar[0]->sprite = hp_sprite[in_field ? 1 : 0];
    if (gage_up.size() > 1) set_shown(gage_up[1], in_field);
}

}  // namespace game
