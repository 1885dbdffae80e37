/*
 * Looks up one number in the game's tables and writes it into the Text component on the same
 * object. OnEnable subscribes to language changes and writes at once; each later change runs
 * refresh again until OnDisable drops the subscription. refresh asks figure for the value; figure
 * turns the table's name into a column and leaves the bounds check to row_figure. An unknown table
 * or row yields no value, and the text then stays as it was.
 */
#include "game/economy/price_tag.hpp"

#include <cmath>
#include <cstddef>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/currency.hpp"
#include "game/economy/store_stats.hpp"
#include "game/ui/term_format.hpp"

namespace game {

ENG_DESCRIBE(price_tag, eng::Component) {
    t.field("table", &price_tag::table);
    t.field("index", &price_tag::index);
    t.field("term", &price_tag::term);
    t.op("refresh", &price_tag::refresh);
}

namespace {

template <class Rows, class Figure>
std::optional<int64_t> row_figure(const Rows& rows, int32_t index, Figure figure) {
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return std::nullopt;
    return static_cast<int64_t>(figure(rows[static_cast<size_t>(index)]));
}

}  // namespace

std::optional<int64_t> price_tag::figure(const all_stats& tables, const std::string& table,
                                         int32_t index) {
    if (table == "item")
        return row_figure(tables.item_arr, index, [](const item_stats& r) { return r.buy_price; });
    // lround goes to the nearest whole number: a capacity of 12.6 is written as 13, where a plain
    // cast would give 12.
    if (table == "cart_weight")
        return row_figure(tables.cart_arr, index,
                          [](const cart_stats& r) { return std::lround(r.weight); });
    if (table == "vaccine_gold")
        return row_figure(tables.vaccine_arr, index, [](const vaccine& r) { return r.gold; });
    if (table == "vaccine_drug")
        return row_figure(tables.vaccine_arr, index, [](const vaccine& r) { return r.drug; });
    if (table == "cookie")
        return row_figure(tables.cookie_price_arr, index, [](int32_t price) { return price; });
    return std::nullopt;
}

void price_tag::OnEnable() {
    subscription_ = engine().localization().subscribe([this] { refresh(); });
    refresh();
}

void price_tag::OnDisable() {
    // The callback captured a bare this, so it must not stay subscribed once the tag is disabled.
    subscription_.reset();
}

void price_tag::refresh() {
    auto* text = GetComponent<eng::Text>();
    const Registry& r = registry_.get();
    if (!text || !r.complete) return;
    const std::optional<int64_t> value = figure(*r.tables, table, index);
    if (!value) {
        // The object's path is part of the key, so one tag's miss is not taken for another's.
        eng::log_once("price_tag." + object().path(),
                      object().path() + ": no figure " + table + "[" + std::to_string(index) + "]");
        return;
    }
    const std::string amount = Currency::currency(*value);
    text->text =
        term.empty() ? amount : fill_placeholders(engine().localization().Get(term), {amount});
}

}  // namespace game
