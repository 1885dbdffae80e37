// The pocket's length for purchases and the bag's slot selection, its details and the
// drop question.

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/inven_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/ui/notice_kinds.hpp"
#include "game/ui/term_format.hpp"

namespace game {

namespace {

constexpr int32_t sheet_slots = 10;
// Must equal the constant of the same name in pocket_use.cpp, or using and feeding would act on a
// different slot from the one selected here.
constexpr int32_t pocket_numbers = 30;  // selection numbers from here are pocket slots

void set_shown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Number 30 stands for slot 0 and 41 for slot 11. Numbers below 30 turn negative and answer false.
bool pocket_occupied(const Registry& r, int32_t number) {
    const auto& pockets = r.slots->pocket_arr;
    const int32_t i = number - pocket_numbers;
    return i >= 0 && static_cast<size_t>(i) < pockets.size() &&
           pockets[static_cast<size_t>(i)].stats == 1;
}

// Bag numbers are indexes as they stand. Callers test the bag first, so it should have at most 30
// slots: an occupied bag slot 30 would hide pocket slot 0.
bool inventory_occupied(const Registry& r, int32_t number) {
    const auto& slots = r.slots->inven_arr;
    return number >= 0 && static_cast<size_t>(number) < slots.size() &&
           slots[static_cast<size_t>(number)].stats == 1;
}

}  // namespace

// Shared with the training hall's click_target_status. selected is the caller's own field and is
// overwritten even when next lies outside the list, so -1 clears the highlight and leaves no slot
// chosen.
void move_highlight(const std::vector<eng::Ref<eng::Object>>& highlights, int32_t& selected,
                    int32_t next) {
    const auto shown = [&](int32_t i, bool on) {
        if (i >= 0 && static_cast<size_t>(i) < highlights.size())
            set_shown(highlights[static_cast<size_t>(i)], on);
    };
    // Off before on, so choosing the same slot twice leaves it lit.
    shown(selected, false);
    shown(next, true);
    selected = next;
}

int32_t store_stats::GetShoreLength() const {
    const Registry& r = registry_.get();
    if (!r.complete) return 0;
    const int32_t sheets = r.world->buy_pocket_sheet_data;
    // The 0 returned here makes buy stop before any money is taken.
    if (sheets < 0 || sheets > 2) {
        eng::log_error("The pocket_data error.");
        return 0;
    }
    // One sheet is there without buying: 0, 1 or 2 bought sheets give 10, 20 or 30 slots.
    return sheet_slots * (1 + sheets);
}

void store_stats::click_target_inven(int32_t number) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    r.world->sound_play(menu_sound::tap);
    // The number has to be stored first, because show_target_details reads target_num_inven. An
    // empty slot can be selected too; it just has no details.
    move_highlight(target_inven, target_num_inven, number);
    show_target_details();
}

void store_stats::show_target_details() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const all_stats& tables = *r.tables;
    const eng::Localization& words = engine().localization();
    // Names and descriptions are the terms "<kind>_name_NN" and "<kind>_desc_NN".
    const auto fill = [&](slot_info& view, const eng::Sprite& picture, std::string_view kind,
                          int32_t number, std::string info) {
        set_shown(view.root, true);
        if (view.picture) view.picture->sprite = picture;
        // Item 7 becomes 07, which gives the term item_name_07.
        const std::string nn = zero_padded(number, 2);
        if (view.name) view.name->SetTerm(fmt::format("{}_name_{}", kind, nn));
        if (view.desc) view.desc->SetTerm(fmt::format("{}_desc_{}", kind, nn));
        if (view.info) view.info->text = std::move(info);
    };
    // All panels are hidden first, so an empty slot or an item outside its table shows nothing
    // instead of the previous slot's details.
    for (slot_info& view : target_details) set_shown(view.root, false);
    const int32_t n = target_num_inven;
    if (inventory_occupied(r, n)) {
        const inven& slot = r.slots->inven_arr[static_cast<size_t>(n)];
        if (slot.item < 0 || static_cast<size_t>(slot.item) >= tables.source_arr.size()) return;
        const source_stats& source = tables.source_arr[static_cast<size_t>(slot.item)];
        // The weight of the whole stack: 3 pieces of 0.5 read 1.5.
        const std::string weight =
            fmt::format("{:.1f}", source.weight * static_cast<float>(slot.item_num));
        // The bag fills view 0 and the pocket view 1, so target_details needs at least two entries
        // in that order.
        fill(target_details[0], source.sprite, "source", slot.item,
             fill_placeholders(words.Get("main_bag_detail_stack"),
                               {std::to_string(slot.item_num), weight}));
    } else if (pocket_occupied(r, n)) {
        // pocket_occupied has already proved that n - 30 is inside the array, so the index is not
        // tested again.
        const pocket& slot = r.slots->pocket_arr[static_cast<size_t>(n - pocket_numbers)];
        if (slot.item < 0 || static_cast<size_t>(slot.item) >= tables.item_arr.size()) return;
        const item_stats& item = tables.item_arr[static_cast<size_t>(slot.item)];
        fill(target_details[1], item.sprite, "item", slot.item,
             fill_placeholders(words.Get("main_pocket_detail_weight"),
                               {fmt::format("{:.1f}", item.weight)}));
    }
}

void store_stats::ask_drop() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    // Bag slots can be dropped only with an active cart. Without one, ask_drop_vaccia accepts
    // pocket slots alone and answers any other selection with a notice.
    if (!cart || !cart->active()) {
        ask_drop_vaccia();
        return;
    }
    // An empty selection opens no question here.
    if (inventory_occupied(r, target_num_inven) || pocket_occupied(r, target_num_inven))
        set_shown(frame_drop, true);
}

void store_stats::ask_drop_vaccia() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    if (pocket_occupied(r, target_num_inven))
        set_shown(frame_drop, true);
    else
        r.world->effect_systemtext(notice::drop_tips);
}

void store_stats::ask_drop_no() {
    set_shown(frame_drop, false);
}

void store_stats::btn_drop_inven() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    // The selection number goes over unconverted, so bag and pocket are not told apart at this
    // point.
    r.world->drop_inven(target_num_inven);
}

}  // namespace game
