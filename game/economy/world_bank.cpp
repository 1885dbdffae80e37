// The bank: its daily result on the savings, the bought refresh of that result, and the
// keypad that deposits and withdraws.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/text.hpp"
#include "game/core/currency.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

namespace {

constexpr int64_t no_interest_at_most = 100;
constexpr int64_t savings_limit = 1000000;
constexpr int64_t largest_deposit = 999999;
constexpr float worst_rate = -0.315f;
constexpr float best_rate = 2.9995f;
constexpr int32_t refresh_price = 5;  // diamonds
constexpr int32_t refreshes_per_window = 2;
constexpr int32_t refresh_window = 86400;  // seconds
constexpr int32_t withdraw_mode = 1;

/// A history rate in percent, in the bank's colours (0 counts as a gain).
std::string rate_text(float rate) {
    const char* colour = rate >= 0 ? "#44CEEEFF" : "#FF5C41FF";
    return fmt::format("<color={}>{:.2f}%</color>", colour, rate);
}

std::string amount_text(float amount) {
    const auto coins = static_cast<int64_t>(amount);
    return (coins >= 0 ? "+" : "") + Currency::currency(coins);
}

/// The keypad entry's value; an entry too long for 64 bits is beyond every limit.
int64_t entry_value(const std::string& digits) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) return INT64_MAX;
    return error == std::errc() ? value : 0;
}

void show(const eng::Ref<eng::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

void world_stats::bank_guem_ri_oneshot() {
    for (size_t i = guem_ri_data.size() - 2; i >= 2; i -= 2) {
        guem_ri_data[i] = guem_ri_data[i - 2];
        guem_ri_data[i + 1] = guem_ri_data[i - 1];
    }
    if (savings <= no_interest_at_most) {
        guem_ri_data[0] = 0;
        guem_ri_data[1] = 0;
    } else if (savings >= savings_limit) {
        // The newest pair keeps its values: the history repeats the previous result.
        effect_systemtext(notice::limitcoins);
    } else {
        const float r = engine().random().range(worst_rate, best_rate);
        const auto amount = static_cast<int64_t>(r * static_cast<float>(savings));
        guem_ri_data[0] = r * 100;
        guem_ri_data[1] = static_cast<float>(amount);
        savings += amount;
    }
    for (size_t i = 0; i < guem_ri_data.size(); ++i)
        show(text_savings[i],
             i % 2 == 0 ? rate_text(guem_ri_data[i]) : amount_text(guem_ri_data[i]));
    show(text_savings[8], Currency::currency(savings));
}

void world_stats::RefreshBank() {
    if (savings >= savings_limit) {
        effect_systemtext(notice::limitcoins);
        return;
    }
    SaveStore store(engine());
    const auto now = static_cast<int32_t>(GetTimeStamp(true));
    if (store.get(keys::RefreshTime) < now) {
        store.set(keys::RefreshTime, now + refresh_window);
        store.set(keys::RefreshCount, 0);
    }
    // A window whose count went missing is spent: a lost entry never grants refreshes.
    const int32_t used =
        store.has(keys::RefreshCount) ? store.get(keys::RefreshCount) : refreshes_per_window;
    if (used >= refreshes_per_window) {
        effect_systemtext(notice::limitrefresh);
        return;
    }
    // Counted before the checks below: a refresh they refuse still uses up its turn.
    store.set(keys::RefreshCount, used + 1);
    store.save();
    if (dia < refresh_price) {
        effect_systemtext(notice::diamond);
        return;
    }
    if (savings < no_interest_at_most) {
        effect_systemtext(notice::bankrefresh);
        return;
    }
    dia -= refresh_price;
    check_moneyData();
    effect_success();
    bank_guem_ri_oneshot();
}

void world_stats::btn_enter_num(int32_t a) {
    sound_play(menu_sound::tap);
    if (a == 1) {
        if (savings <= 0) {
            effect_systemtext(notice::bank);
            return;
        }
        enter_num_stats = withdraw_mode;
    } else if (a == 0) {
        if (gold <= 0) {
            effect_systemtext(notice::money);
            return;
        }
        enter_num_stats = 0;
    }
    if (enter_num_prompt)
        enter_num_prompt->SetTerm(enter_num_stats == withdraw_mode ? "main_bank_keypad_withdraw"
                                                                   : "main_bank_keypad_deposit");
    ui_enter(screen::keypad);
    defult_enter_num();
}

void world_stats::defult_enter_num() {
    enter_num = "0";
    show(text_enter_num, Currency::currency(int64_t{0}));
}

void world_stats::btn_num(int32_t a) {
    sound_play(menu_sound::tap);
    // No pile of leading zeros.
    if (a == 0 && entry_value(enter_num) == 0) {
        defult_enter_num();
        return;
    }
    input_num(a);
}

void world_stats::input_num(int32_t a) {
    if (a < 0 || a > 9) return;
    enter_num += static_cast<char>('0' + a);
    const int64_t limit = enter_num_stats == withdraw_mode ? savings : gold;
    if (entry_value(enter_num) > limit) enter_num = std::to_string(limit);
    show(text_enter_num, Currency::currency(entry_value(enter_num)));
}

void world_stats::ok_enter_num() {
    sound_play(menu_sound::tap);
    const bool withdraw = enter_num_stats == withdraw_mode;
    const int64_t typed = entry_value(enter_num);
    if (!withdraw && typed > largest_deposit) {
        effect_systemtext(notice::limitcoins);  // the keypad stays open
        return;
    }
    // The entry was held to the limit as it was typed; coins or savings may have moved
    // since (a daily result, the machines), and neither may go below zero.
    const int64_t n =
        std::clamp<int64_t>(typed, 0, std::max<int64_t>(withdraw ? savings : gold, 0));
    if (withdraw) {
        gold += n;
        savings -= n;
    } else {
        gold -= n;
        savings += n;
    }
    show(text_savings[8], Currency::currency(savings));
    registry().quests->quest_plus(24, 1);
    check_moneyData();
    sound_play(menu_sound::confirm);
    ui_exit(screen::keypad);
    chr_attackstop = 0;
}

}  // namespace game
