#pragma once
// One of the zombie's forms, composed from the layered parts that data/zombie_looks.json
// lists for it: every layer becomes a child picture, in drawing order, the tinted ones
// multiplied by the group's colour. In the world the layers are sprites standing on the
// object's position; under a canvas they are images filling the object's rectangle (the
// diary's slots). The layers are made when the object wakes, with the scene, and again
// whenever the object is told another form (the new-form window shows each form in turn).
// `tint` multiplies every layer: the diary draws forms not met yet in the scene's dark look.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sorting_layer.hpp"

namespace game {

class ZombieLook : public eng::Component {
    ENG_COMPONENT(ZombieLook)
public:
    ZombieLook() = default;
    /// A copy makes layers of its own.
    ZombieLook(const ZombieLook& other)
        : Component(other),
          group(other.group),
          form(other.form),
          sortingLayer(other.sortingLayer),
          sortingOrder(other.sortingOrder),
          tint(other.tint) {}

    int32_t group = 0;  ///< the form group (the vaccine kind), 0 to 5
    int32_t form = 0;   ///< the form within the group
    eng::SortingLayer sortingLayer = eng::SortingLayer::Characters;  ///< world layers only
    int32_t sortingOrder = 0;  ///< of the first layer; each later layer one higher
    eng::Color tint;           ///< multiplies every layer's own colour

    void Awake() override;
    /// Shows form `form_` of group `group_` instead, in place of the layers shown so far.
    void compose(int32_t group_, int32_t form_);
    /// Tints every layer anew.
    void set_tint(eng::Color color);

private:
    void build();
    void paint_layers();
    struct Shown {
        eng::Ref<eng::Object> layer;
        eng::Color own;
    };
    std::vector<Shown> shown_;
};

}  // namespace game
