/*
 * Fixes an advertisement's outcome at the moment of the request, then posts a task that emits the
 * trace event and afterwards runs the callback. Rewarded requests use up the scripted outcomes in
 * order; interstitials leave them untouched.
 */
#include "engine/platform/ads.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/main_queue.hpp"

namespace eng {

const char* name_of(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Reward:
            return "reward";
        case AdOutcome::Fail:
            return "fail";
        case AdOutcome::Cancel:
            return "cancel";
        case AdOutcome::Unavailable:
            return "unavailable";
        case AdOutcome::Shown:
            return "shown";
    }
    return "?";
}

const char* name_of(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

// Compares with name_of, so both directions share one spelling; "shown" is not in the list and
// gives nullopt, like an unknown name.
std::optional<AdOutcome> scripted_outcome(std::string_view name) {
    for (AdOutcome o :
         {AdOutcome::Reward, AdOutcome::Fail, AdOutcome::Cancel, AdOutcome::Unavailable})
        if (name == name_of(o)) return o;
    return std::nullopt;
}

void Ads::request(AdFormat format, Done done) {
    AdOutcome outcome = AdOutcome::Shown;
    if (format == AdFormat::Rewarded) {
        outcome = AdOutcome::Reward;
        if (!next_.empty()) {
            outcome = next_.front();
            next_.pop_front();
        }
    }
    // The task holds a copy of the outcome, so scripting more before it runs cannot change it.
    main_.post([this, format, outcome, done = std::move(done)] {
        engine_.emit("ad", {{"format", name_of(format)}, {"outcome", name_of(outcome)}});
        if (done) done(outcome);
    });
}

void Ads::script(const std::deque<AdOutcome>& next) {
    next_.insert(next_.end(), next.begin(), next.end());
}

}  // namespace eng
