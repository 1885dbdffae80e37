// Fever and auto-play periods, the drink button that offers them through an
// advertisement, and the timed attack bonus.

#include <algorithm>

#include "engine/core/component_of.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/text/localization.hpp"
#include "engine/text/localize.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/ids.hpp"
#include "game/core/save_store.hpp"
#include "game/core/singletone.hpp"
#include "game/core/world_stats.hpp"
#include "game/field/player.hpp"
#include "game/field/player_stats.hpp"
#include "game/field/quest_stats.hpp"

namespace game {

namespace {

constexpr float kill_fever_seconds = 100;
constexpr float ad_fever_seconds = 180;
constexpr float auto_play_seconds = 300;
constexpr double re_offer_delay = 20;
constexpr int32_t ad_diamonds = 5;
constexpr size_t period_hint = 3;
/// watchadbtn: the drink button's looks, 0 the fever offer and 1 the auto-play offer.
constexpr size_t drink_looks = 2;

void set_active(const eng::Ref<eng::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// The hint is entry 3 of autoplayhint; with a shorter list nothing is shown or hidden.
void set_hint(world_stats& world, bool shown) {
    if (period_hint < world.autoplayhint.size()) set_active(world.autoplayhint[period_hint], shown);
}

bool owns_auto_attack(world_stats& world) {
    return world.registry().hero->canAutoPlay;
}

}  // namespace

void world_stats::describe_combat(eng::TypeBuilder<world_stats>& t) {
    t.field("fever_frame", &world_stats::fever_frame);
    t.field("fever_gage", &world_stats::fever_gage);
    t.field("m_txEndTime", &world_stats::m_txEndTime);
    t.field("m_txKuangre", &world_stats::m_txKuangre);
    t.field("BG_fever", &world_stats::BG_fever);
    t.field("stats_info_text", &world_stats::stats_info_text);
    t.op("swing", &world_stats::swing);
    t.op("start_fever", &world_stats::start_fever);
    t.op("stop_fever", &world_stats::stop_fever);
    t.op("FeverCallBack", &world_stats::FeverCallBack);
    t.op("btn_drink", &world_stats::btn_drink);
    t.op("InitWatchCode", &world_stats::InitWatchCode);
    t.op("InitShowDrinkBtn", &world_stats::InitShowDrinkBtn);
    t.op("InitAdBtn", &world_stats::InitAdBtn);
    t.op("AD_reward_atk", &world_stats::AD_reward_atk);
    t.op("check_stats_info", &world_stats::check_stats_info);
    t.field("btn_hold_punch", &world_stats::btn_hold_punch);
    t.field("text_btn_hold_punch", &world_stats::text_btn_hold_punch);
    t.op("setup_hold_punch", &world_stats::setup_hold_punch);
    t.op("check_hold_punch", &world_stats::check_hold_punch);
}

// Starts one of three periods: 100 s of fever without an advertisement, 180 s of fever with one,
// or 300 s of auto-play when WatchAdCode is 1. IsInFever covers all three and lets only one run at
// a time, while fever_onoff is set for the two fevers alone.
void world_stats::start_fever(bool iswathcAdd) {
    if (IsInFever) {
        effect_systemtext(notice::running);
        return;
    }
    IsInFever = true;
    set_active(drinkbtn, false);
    const auto fever_of = [&](float seconds) {
        fever_stats = seconds;
        effect(effect::fever);
        fever_onoff = true;
        m_fTotalTime = seconds;
        set_active(fever_frame, true);
        StartCoroutine("fever", fever());
        check_stats_info();
        if (m_txKuangre) m_txKuangre->text = engine().localization().Get("main_hud_kuangre");
        set_active(BG_fever, true);
    };
    if (!iswathcAdd) {
        fever_of(kill_fever_seconds);
        // Decides how stop_fever ends the period. It may be set after the countdown has started
        // because fever() waits a frame before it does anything.
        m_bIsWatchAdFever = false;
        return;
    }
    // Auto-play leaves fever_onoff and BG_fever alone and switches on the hero's temporary
    // auto-play instead.
    if (WatchAdCode == 1) {
        fever_stats = auto_play_seconds;
        StartCoroutine("fever", fever());
        m_fTotalTime = auto_play_seconds;
        set_active(fever_frame, true);
        registry().hero->SetCanTempAutoPlay(true);
        if (m_txKuangre) m_txKuangre->text = engine().localization().Get("main_hud_zidong");
    } else {
        fever_of(ad_fever_seconds);
    }
    set_hint(*this, true);
    m_bIsWatchAdFever = true;
}

// Counts down in whole seconds and has no exit of its own; stop_fever ends it by stopping the
// routine. Of 100 s, the first pass leaves 99 and a gauge of 0.99, and the pass that shows 0 still
// waits its second. Each pass also takes a frame, so a period runs slightly longer than its
// number.
eng::Routine world_stats::fever() {
    for (;;) {
        co_await eng::next_frame();
        if (fever_stats > 0) {
            fever_stats -= 1;
            if (fever_gage) fever_gage->fillAmount = fever_stats / m_fTotalTime;
            if (m_txEndTime)
                m_txEndTime->text = timestring_return(static_cast<int32_t>(fever_stats));
            co_await eng::wait(1);
        } else {
            stop_fever();
        }
    }
}

// Ends any kind of period. After a fever without an advertisement the drink button returns at
// once; after an advertised period it stays hidden, temporary auto-play is withdrawn and a new
// offer follows 20 s later.
void world_stats::stop_fever() {
    fever_onoff = false;
    IsInFever = false;
    set_active(fever_frame, false);
    StopCoroutine("fever");
    set_active(BG_fever, false);
    check_stats_info();
    if (!m_bIsWatchAdFever) {
        set_active(drinkbtn, true);
        return;
    }
    set_active(drinkbtn, false);
    registry().hero->SetCanTempAutoPlay(false);
    StartCoroutine("ShowDrinkBtnIE", ShowDrinkBtnIE());
}

eng::Routine world_stats::ShowDrinkBtnIE() {
    co_await eng::wait(re_offer_delay);
    // The offers take turns: 1 becomes 0, and 0 becomes 1 unless the hero owns auto-play, in which
    // case it stays at 0, the fever offer.
    WatchAdCode = WatchAdCode != 0 ? 0 : (owns_auto_attack(*this) ? 0 : 1);
    SaveStore store(engine());
    store.set(keys::adcode, WatchAdCode);
    // Stored before the button shows, so a restart reads the same code.
    store.save();
    set_active(drinkbtn, true);
    InitAdBtn(WatchAdCode);
    set_hint(*this, false);
}

void world_stats::btn_drink() {
    // WAITS-FOR(ads): WatchAdToFever, the rewarded advertisement of kind 7 whose reward is
    // FeverCallBack (an interstitial instead while a period runs)
    engine().emit("ad_request", {{"ad", 7}});
}

void world_stats::FeverCallBack() {
    // The fever offer also pays 5 diamonds; the auto-play offer pays none.
    if (WatchAdCode == 0) {
        dia += ad_diamonds;
        check_moneyData();
        effect(effect::diamonds);
    }
    start_fever(true);
}

// Turns both looks off first so that one at most is lit. A hero who owns auto-play gets look 0 for
// any number from 0 up; for others 1 lights look 1, and a negative number or one past the list
// lights nothing.
void world_stats::InitAdBtn(int32_t num) {
    const size_t looks = std::min(drink_looks, watchadbtn.size());
    for (size_t i = 0; i < looks; ++i) set_active(watchadbtn[i], false);
    const size_t shown = owns_auto_attack(*this) ? 0 : static_cast<size_t>(num);
    if (num >= 0 && shown < looks) set_active(watchadbtn[shown], true);
}

void world_stats::InitWatchCode() {
    SaveStore store(engine());
    // Without a stored code the first offer is auto-play, code 1.
    if (!store.has(keys::adcode)) {
        store.set(keys::adcode, 1);
        store.save();
    }
    WatchAdCode = store.get(keys::adcode);
    InitAdBtn(WatchAdCode);
}

void world_stats::InitShowDrinkBtn() {
    SaveStore store(engine());
    if (!store.has(keys::showdrink)) {
        store.set(keys::showdrink, 0);
        store.save();
    }
    IsShowDrinkBtn = store.get(keys::showdrink);
    // A stored 0 does not hide the button; it is left as it was.
    if (IsShowDrinkBtn == 1) set_active(drinkbtn, true);
}

void world_stats::AD_reward_atk(int32_t a) {
    player_stats& hero = *registry().hero_stats;
    hero.atk_plus_onoff = 1;
    // Replaces the time left instead of adding to it: 600 granted with 200 left gives 600.
    hero.atk_plustime = a;
    hero.check_atkplus();
    quest_stats& quests = *registry().quests;
    quests.quest_plus(26, 1);
    quests.quest_plus(29, 1);
    ui_enter(screen::none);
    // WAITS-FOR(ads): addelay_start
    check_stats_info();
}

void world_stats::setup_hold_punch() {
    singletone& s = singletone::Instance();
    s.hold_punch = s.hold_punch == 0 ? 1 : 0;
    SaveStore store(engine());
    store.set(keys::Hold_punch, s.hold_punch);
    store.save();
    check_hold_punch();
}

void world_stats::check_hold_punch() {
    const bool on = singletone::Instance().hold_punch == 1;
    // Entries 1 and 2 of button_arr are the off and on looks, so the list must hold at least 3
    // sprites.
    if (auto* look = eng::component_of<eng::Image>(btn_hold_punch))
        look->sprite = button_arr[on ? 2 : 1];
    if (text_btn_hold_punch) text_btn_hold_punch->SetTerm(on ? "z_setting_on" : "z_setting_off");
}

}  // namespace game
