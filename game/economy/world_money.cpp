// The money refresh that ends every change of coins, diamonds or medicine, and the money
// leaderboard.

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/object.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/currency.hpp"
#include "game/core/save_store.hpp"
#include "game/core/save_text.hpp"
#include "game/core/world_stats.hpp"
#include "game/services/ro_native_bridge.hpp"

namespace game {

namespace {

/// Bold digits of the game's sans face are at most this wide, in ems (commas are narrower).
constexpr float digit_width_em = 0.7f;

/// The longest text a counter can show: its type's most negative amount.
template <class T>
size_t longest_amount() {
    return Currency::currency(std::numeric_limits<T>::min()).size();
}

/// The size a counter shrinks to: its own, or less, so that its longest amount still fits
/// its label's width.
int32_t shrunk_size(const eng::Text& counter, size_t longest) {
    const eng::RectTransform* label = counter.GetComponent<eng::RectTransform>();
    const float width = label ? label->rect().w : 0;
    if (width <= 0) return counter.fontSize;  // not laid out: nothing to fit
    const auto fits = static_cast<int32_t>(width / (digit_width_em * static_cast<float>(longest)));
    return std::min(counter.fontSize, fits);
}

/// Shows `text` and, once it is longer than `room` characters, shrinks the font so that
/// even the longest amount fits; a shrunk counter stays small.
void show_counter(const eng::Ref<eng::Text>& counter, std::string text, size_t room,
                  size_t longest) {
    if (!counter) return;
    if (text.size() > room) counter->fontSize = shrunk_size(*counter, longest);
    counter->text = std::move(text);
}

}  // namespace

void world_stats::describe_money(eng::TypeBuilder<world_stats>& t) {
    t.field("text_gold", &world_stats::text_gold);
    t.field("text_dia", &world_stats::text_dia);
    t.field("text_drug", &world_stats::text_drug);
    t.field("text_savings", &world_stats::text_savings);
    t.field("text_enter_num", &world_stats::text_enter_num);
    t.field("enter_num_prompt", &world_stats::enter_num_prompt);
    t.op("check_moneyData", &world_stats::check_moneyData);
    t.op("bank_guem_ri_oneshot", &world_stats::bank_guem_ri_oneshot);
    t.op("RefreshBank", &world_stats::RefreshBank);
    t.op("btn_enter_num", &world_stats::btn_enter_num);
    t.op("btn_num", &world_stats::btn_num);
    t.op("defult_enter_num", &world_stats::defult_enter_num);
    t.op("input_num", &world_stats::input_num);
    t.op("ok_enter_num", &world_stats::ok_enter_num);
    t.op("ShowLeaderboard", &world_stats::ShowLeaderboard);
}

void world_stats::check_moneyData() {
    show_counter(text_dia, Currency::currency(dia), 5, longest_amount<int32_t>());
    show_counter(text_drug, Currency::currency(drug), 7, longest_amount<int32_t>());
    show_counter(text_gold, Currency::currency(gold), 13, longest_amount<int64_t>());

    SaveStore store(engine());
    // Read in 64 bits: a record above 2,147,483,647 must still count as the record, or it
    // would be rewritten and reported again every second.
    const int64_t record = parse_int64(store.text(keys::MaxGold)).value_or(0);
    if (record < gold) {
        store.set(keys::MaxGold, gold);
        RONativeBridge::Instance().call("reportLeaderboardMoney", std::to_string(gold));
    }
    store.set(keys::PlayerDia, dia);
    store.set(keys::PlayerDrug, drug);
    store.set(keys::PlayerGold, gold);
    store.save();
}

void world_stats::ShowLeaderboard() {
    RONativeBridge::Instance().call("showLeaderboardMoney", "");
}

}  // namespace game
