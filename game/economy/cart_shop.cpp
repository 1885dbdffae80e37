// The cart shop: a cart not owned is sold for coins, or for diamonds when it has no coin
// price; an owned cart is switched to for nothing. Ownership and the cart in use are stored
// after every press, a refused one too.

#include "engine/core/component_of.hpp"
#include "engine/core/object.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/currency.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

namespace {

// Positions in m_spPayMent, so that list has to hold the coin picture first and the diamond
// picture second.
constexpr size_t coin_picture = 0, diamond_picture = 1;
constexpr int32_t switched_sound = 9;

// Gives null for a number outside the cart table, which callers take as nothing to do. The pointer
// leads into the table itself, so setting `get` through it changes the row.
cart_stats* cart_of(const Registry& r, int32_t i) {
    auto& carts = r.tables->cart_arr;
    return i >= 0 && static_cast<size_t>(i) < carts.size() ? &carts[static_cast<size_t>(i)]
                                                           : nullptr;
}

// The coin price alone decides: with gold_price 500 and open_price 20 the cart costs 500 coins,
// and open_price counts only once gold_price is zero or less.
bool for_diamonds(const cart_stats& cart) {
    return cart.gold_price <= 0;
}

}  // namespace

// The tap sounds even for a number outside the table, but the selection then stays.
// check_sot_button reads target_num_sot, not `i`, so it has to follow move_highlight.
void store_stats::click_target_sot(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    r.world->sound_play(menu_sound::tap);
    if (!cart_of(r, i)) return;
    move_highlight(target_sot, target_num_sot, i);
    check_sot_button();
}

// Redraws price and button from the selection, the row's `get` and use_cart. It changes none of
// these, so buy_sot_item can call it after any outcome.
void store_stats::check_sot_button() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const cart_stats* chosen = cart_of(r, target_num_sot);
    if (!chosen) return;
    eng::Localize* label = eng::component_of<eng::Localize>(text_button_sot);
    // With an empty term the plain text is written straight to the label, after SetTerm, so it is
    // the last to be set.
    const auto set_label = [&](const char* term, const char* plain) {
        if (label) label->SetTerm(term);
        if (!*term && text_button_sot) text_button_sot->text = plain;
    };
    if (chosen->get == 0) {
        const bool diamonds = for_diamonds(*chosen);
        const size_t picture = diamonds ? diamond_picture : coin_picture;
        if (m_imgPayMent && picture < m_spPayMent.size())
            m_imgPayMent->sprite = m_spPayMent[picture];
        if (text_price_sot)
            text_price_sot->text = diamonds ? Currency::currency(chosen->open_price)
                                            : Currency::currency(chosen->gold_price);
        set_label("mian_sot_goumai", "");
        return;
    }
    if (text_price_sot) text_price_sot->text = "0";
    if (target_num_sot == r.world->use_cart)
        set_label("", "-");
    else
        set_label("mian_sot_change", "");
}

void store_stats::buy_sot_item() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    cart_stats* chosen = cart_of(r, target_num_sot);
    if (!chosen) return;
    if (chosen->get == 0) {
        const bool diamonds = for_diamonds(*chosen);
        // A balance equal to the price is enough: 20 diamonds buy a cart priced at 20 and leave 0.
        if (diamonds && world.dia < chosen->open_price) {
            world.effect_systemtext(notice::diamond);
        } else if (!diamonds && world.gold < chosen->gold_price) {
            world.effect_systemtext(notice::money);
        } else {
            if (diamonds)
                world.dia -= chosen->open_price;
            else
                world.gold -= chosen->gold_price;
            world.check_moneyData();
            // A bought cart goes into use at once. Both fields are set before check_sot_button
            // below, which then shows it as the one in use.
            chosen->get = 1;
            world.use_cart = target_num_sot;
            world.check_cart();
            world.effect_success();
            r.quests->quest_plus(21, 1);
            world.sound_play(menu_sound::trade);
        }
    } else if (target_num_sot != world.use_cart) {
        world.use_cart = target_num_sot;
        world.effect_success();
        world.check_cart();
        world.sound_play(switched_sound);
    }
    check_sot_button();
    world.Save_playerdata();
}

}  // namespace game
