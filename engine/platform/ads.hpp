#pragma once
// Rewarded and interstitial advertisements. A request loads an advertisement, shows it and
// ends with one outcome, delivered on the main thread in a later frame (never inside the
// request). This build has no advertisement network: a rewarded request ends as the next
// scripted outcome says (the console's "ads" queue; "reward" when it is empty), an
// interstitial is always "shown". Each end is traced as
// {"kind":"ad","format":"rewarded"|"interstitial","outcome":…}.

#include <deque>
#include <functional>
#include <optional>
#include <string_view>

namespace eng {

class Engine;
class MainQueue;

enum class AdFormat { Rewarded, Interstitial };

enum class AdOutcome {
    Reward,       ///< watched to the end: pay the reward
    Fail,         ///< the advertisement failed to open
    Cancel,       ///< closed before the end: no reward
    Unavailable,  ///< none could be loaded
    Shown,        ///< an interstitial was shown and closed
};

const char* name_of(AdOutcome outcome);
const char* name_of(AdFormat format);
/// "reward", "fail", "cancel" or "unavailable": the outcomes a script may ask for.
std::optional<AdOutcome> scripted_outcome(std::string_view name);

class Ads {
public:
    using Done = std::function<void(AdOutcome)>;

    Ads(Engine& engine, MainQueue& main) : engine_(engine), main_(main) {}

    /// Loads and shows an advertisement of `format`; `done` gets its outcome in a later frame.
    void request(AdFormat format, Done done);
    /// The next rewarded requests end with these outcomes, in order, after those queued before.
    void script(const std::deque<AdOutcome>& next);
    size_t scripted() const { return next_.size(); }

private:
    Engine& engine_;
    MainQueue& main_;
    std::deque<AdOutcome> next_;
};

}  // namespace eng
