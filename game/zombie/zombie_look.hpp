#pragma once
// One of the zombie's forms, composed from the layered parts that data/zombie_looks.json
// lists for it: every layer becomes a child picture, in drawing order, the tinted ones
// multiplied by the group's colour. In the world the layers are sprites standing on the
// object's position; under a canvas they are images filling the object's rectangle (the
// diary's slots). The layers are made when the object wakes, with the scene.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sorting_layer.hpp"

namespace game {

class ZombieLook : public eng::Component {
    ENG_COMPONENT(ZombieLook)
public:
    int32_t group = 0;  ///< the form group (the vaccine kind), 0 to 5
    int32_t form = 0;   ///< the form within the group
    eng::SortingLayer sortingLayer = eng::SortingLayer::Characters;  ///< world layers only
    int32_t sortingOrder = 0;  ///< of the first layer; each later layer one higher

    void Awake() override;
};

}  // namespace game
