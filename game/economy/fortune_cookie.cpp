// The fortune cookie: a tier's price in coins, a cup that doubles at even odds or triples
// at one in three, and the cookie's crack whose end draws the result.

#include <cstddef>

#include "engine/anim/animator.hpp"
#include "engine/anim/state_behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "game/core/all_stats.hpp"
#include "game/core/ids.hpp"
#include "game/core/registry.hpp"
#include "game/core/save_store.hpp"
#include "game/core/world_stats.hpp"
#include "game/economy/store_stats.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

/// On the exit of the cookie's crack: the result is drawn.
class dice_result : public eng::StateBehaviour {
    ENG_COMPONENT(dice_result)
public:
    void OnStateExit(eng::Animator&) override {
        const Registry& r = registry_.get();
        if (r.complete) r.world->cookie_result_event();
    }

private:
    RegistryLink registry_{"dice_result", {Entry::world}};
};

ENG_DESCRIBE(dice_result, eng::StateBehaviour) {}

namespace {

constexpr int32_t deep_night = 3;
constexpr int32_t even_cup = 0;

}  // namespace

void store_stats::click_target_cookie(int32_t i) {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    r.world->sound_play(menu_sound::tap);
    const auto& tiers = r.tables->cookie_price_arr;
    if (i < 0 || static_cast<size_t>(i) >= tiers.size()) return;
    move_highlight(target_cookie, target_num_cookie, i);
}

int32_t store_stats::cookie_price() const {
    const Registry& r = registry_.get();
    if (!r.complete) return -1;
    const auto& tiers = r.tables->cookie_price_arr;
    return target_num_cookie >= 0 && static_cast<size_t>(target_num_cookie) < tiers.size()
               ? tiers[static_cast<size_t>(target_num_cookie)]
               : -1;
}

void store_stats::buy_cookie() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    world_stats& world = *r.world;
    const int32_t price = cookie_price();
    if (price < 0) return;
    if (world.gold < price) return world.effect_systemtext(notice::money);
    if (world.time_stats >= deep_night) return world.effect_systemtext(notice::deep);
    // One cookie at a time: a second one would take the first one's result.
    if (world.cookie_bet > 0) return world.effect_systemtext(notice::running);
    world.ui_enter(screen::cookie_choice);
}

void world_stats::btn_cookie_choice(int32_t cup) {
    sound_play(menu_sound::tap);
    const int32_t price = registry().shops->cookie_price();
    // The choice is only offered after buy_cookie's checks; a stray press pays nothing.
    if (price < 0 || gold < price || cookie_bet > 0) return ui_exit(screen::cookie_choice);
    cookie_choice = cup == even_cup;
    ui_exit(screen::cookie_choice);
    gold -= price;
    cookie_bet = price;
    store_cookie();
    check_moneyData();  // the payment and the stake in one write
    if (cookie_anim) cookie_anim->SetTrigger("cookie_start");
    sound_play(menu_sound::cookie);
    registry().quests->quest_plus(25, 1);
    if (!cookie_anim) cookie_result_event();  // nothing to watch: the result at once
}

void world_stats::cookie_result_event() {
    if (cookie_bet <= 0) return;
    const int32_t n = cookie_choice ? 2 : 3;
    const int64_t bet = cookie_bet;
    cookie_bet = 0;
    const bool won = engine().random().range(0, n) == 0;
    if (won) gold += bet * n;
    store_cookie();
    check_moneyData();  // the win and the settled stake in one write
    if (won) {
        if (anim_effect_04) anim_effect_04->SetTrigger("win");
        registry().hero_stats->effectsound_play(effect_sound::cookie_win);
    } else {
        if (anim_effect_04) anim_effect_04->SetTrigger("lose");
        registry().hero_stats->effectsound_play(effect_sound::collapse);
    }
}

void world_stats::settle_stored_cookie() {
    const SaveStore store(engine());
    const int32_t stake = store.integer(keys::CookieBet);
    if (stake <= 0) return;
    cookie_bet = stake;
    cookie_choice = store.integer(keys::CookieChoice) == 1;
    cookie_result_event();
}

void world_stats::store_cookie() {
    SaveStore store(engine());
    store.set(keys::CookieBet, cookie_bet);
    store.set(keys::CookieChoice, cookie_choice ? 1 : 0);
}

void world_stats::describe_cookie(eng::TypeBuilder<world_stats>& t) {
    t.field("cookie_choice", &world_stats::cookie_choice);
    t.field("cookie_bet", &world_stats::cookie_bet);
    t.op("btn_cookie_choice", &world_stats::btn_cookie_choice);
    t.op("cookie_result_event", &world_stats::cookie_result_event);
}

}  // namespace game
