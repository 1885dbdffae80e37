/*
 * Finds the localization key of a notice by using its kind as an index into a constant table. An
 * empty entry marks a kind without a term, and term() turns it into no value, just as it does a
 * number outside the table. The order of the entries is therefore the mapping itself: an entry
 * inserted in the middle would shift all later kinds.
 */
#include "game/ui/notice_kinds.hpp"

#include <array>

namespace game::notice {

namespace {

// By kind; empty where the kind has no term.
constexpr std::array<std::string_view, 42> terms = {
    "effect_weight",        // 0
    "effect_cartfull",      // 1
    "effect_pocketfull",    // 2
    "effect_position",      // 3
    "effect_skillpoint",    // 4
    "effect_feedwife",      // 5
    "effect_bank",          // 6
    "",                     // 7
    "effect_deadzombie",    // 8
    "",                     // 9
    "effect_diamond",       // 10
    "",                     // 11
    "effect_item",          // 12
    "effect_money",         // 13
    "effect_medicines",     // 14
    "effect_addelay",       // 15
    "",                     // 16, the new-day line
    "effect_deep",          // 17
    "effect_change",        // 18
    "",                     // 19
    "effect_zhp",           // 20
    "",                     // 21
    "effect_network",       // 22
    "effect_boygone",       // 23
    "effect_bankrefresh",   // 24
    "effect_equipment",     // 25
    "_new_zhengzai",        // 26
    "effect_limitcoins",    // 27
    "effect_limitrefresh",  // 28
    "effect_limittrade",    // 29
    "effect_coins",         // 30
    "daily_text_tips",      // 31
    "effect_daily2",        // 32 … 37: "effect_daily" and the kind − 30
    "effect_daily3",
    "effect_daily4",
    "effect_daily5",
    "effect_daily6",
    "effect_daily7",
    "",                     // 38
    "effect_drop_tips",     // 39
    "effect_feed_tips",     // 40
    "effect_deliver_tips",  // 41
};

}  // namespace

std::optional<std::string_view> term(int32_t kind) {
    // The range tests come first because they guard the indexing: -1 and 42 stop before the table
    // is read, and 41 is the last index. Kind 7 is in range and stops on its empty entry.
    if (kind < 0 || kind >= static_cast<int32_t>(terms.size()) || terms[kind].empty())
        return std::nullopt;
    // The view points at a string literal, so it stays valid after the call.
    return terms[kind];
}

}  // namespace game::notice
