#pragma once
// A gauge that mirrors another: its image's fill follows the bound image's fill, so a
// second panel can show a value the first one keeps (the training hall shows the hero
// panel's skill gauges).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Image;
}

namespace game {

class fill_bind : public eng::Component {
    ENG_COMPONENT(fill_bind)
public:
    eng::Ref<eng::Image> bind_image;  ///< the gauge mirrored
    eng::Ref<eng::Image> self_image;  ///< its own, taken at creation

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void refresh();
};

}  // namespace game
