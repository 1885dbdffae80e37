/*
 * Keeps the rating prompt's counter and its "never show" mark in the preference store and switches
 * the prompt and thank-you panels to match. RateEventAdd feeds the counter and opens the prompt
 * through PopRate; the buttons' methods then swap or close the panels. Each change to the store is
 * saved at once.
 */
#include "game/ui/ro_top_ui_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/store/pref_store.hpp"

namespace game {

namespace {

// Empty until a controller's Start has run, so Instance() can return null before that.
eng::Ref<ROTopUIController> instance;

void show(const eng::Ref<eng::Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

ENG_DESCRIBE(ROTopUIController, eng::Component) {
    using C = ROTopUIController;
    t.field("rateUI", &C::rateUI);
    t.field("thankSupportUI", &C::thankSupportUI);
    t.field("storeURL", &C::storeURL);
    t.op("RateEventAdd", &C::RateEventAdd);
    t.op("PopRate", &C::PopRate);
    t.op("GoRate", &C::GoRate);
    t.op("GetRate", &C::GetRate);
    t.op("GetFeedback", &C::GetFeedback);
    t.op("ThankSupportClose", &C::ThankSupportClose);
    t.op("RateUIClose", &C::RateUIClose);
}

ROTopUIController* ROTopUIController::Instance() {
    return instance.get();
}

void ROTopUIController::Start() {
    instance = this;
}

void ROTopUIController::RateEventAdd(int32_t v) {
    eng::PrefStore& prefs = engine().prefs();
    const int32_t count = prefs.GetInt(kRateEvent, 0) + v;
    prefs.SetInt(kRateEvent, count);
    prefs.Save();
    // With steps of 1, the fourth event gives 4 and shows nothing; the fifth gives 5, which passes
    // the limit.
    if (prefs.GetInt(kRateNeverShow, 0) != 1 && count > kEventsBeforePrompt) PopRate();
}

void ROTopUIController::PopRate() {
    eng::PrefStore& prefs = engine().prefs();
    // Counting starts over with each prompt, so a player who just closes it is asked again after
    // five more events.
    prefs.SetInt(kRateEvent, 0);
    prefs.Save();
    show(rateUI, true);
}

void ROTopUIController::GoRate() {
    show(rateUI, false);
    show(thankSupportUI, true);
}

void ROTopUIController::GetRate() {
    eng::PrefStore& prefs = engine().prefs();
    // Stored before the store page opens, so the choice holds even if the player does not return
    // to the game.
    prefs.SetInt(kRateNeverShow, 1);
    prefs.Save();
    engine().open_url(storeURL);
    GetFeedback();
}

void ROTopUIController::GetFeedback() {
    eng::PrefStore& prefs = engine().prefs();
    prefs.SetInt(kRateNeverShow, 1);
    prefs.Save();
    show(rateUI, false);
    show(thankSupportUI, true);
}

void ROTopUIController::ThankSupportClose() {
    show(thankSupportUI, false);
}

void ROTopUIController::RateUIClose() {
    show(rateUI, false);
}

}  // namespace game
