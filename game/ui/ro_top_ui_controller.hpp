#pragma once
// The rating prompt that counts happy moments: every RateEventAdd adds to a stored count,
// and past 4 the prompt shows (unless the player asked never to see it again). Rating or
// leaving feedback thanks the player and keeps the prompt away for good.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

class ROTopUIController : public eng::Component {
    ENG_COMPONENT(ROTopUIController)
public:
    static constexpr const char* kRateEvent = "rateEvent";
    static constexpr const char* kRateNeverShow = "rateNeverShow";
    static constexpr int32_t kEventsBeforePrompt = 4;

    /// Set when the component first runs.
    static ROTopUIController* Instance();

    eng::Ref<eng::Object> rateUI;
    eng::Ref<eng::Object> thankSupportUI;
    std::string storeURL;  ///< the game's page in the store (configuration, set in the scene)

    void Start() override;

    void RateEventAdd(int32_t v);
    void PopRate();
    void GoRate();
    void GetRate();
    void GetFeedback();
    void ThankSupportClose();
    void RateUIClose();
};

}  // namespace game
