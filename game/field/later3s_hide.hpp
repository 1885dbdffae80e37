#pragma once
// A close button that waits: hidden for its first 3 seconds on screen, unless the
// timed-reward advertisement is pending, when it shows at once.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Object;
}

namespace game {

class Later3sHide : public eng::Component {
    ENG_COMPONENT(Later3sHide)
public:
    float timer = 0;  ///< seconds since it was shown
    eng::Ref<eng::Object> closeBtn;

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
