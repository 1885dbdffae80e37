#pragma once
// A picture in the world, at its natural size (100 picture pixels = 1 world unit) times
// the object's scale, its pivot on the object's position.

#include <cstdint>

#include "engine/core/assets_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/sorting_layer.hpp"

namespace eng {

class SpriteRenderer : public Component {
    ENG_COMPONENT(SpriteRenderer)

    Sprite sprite;                      ///< empty draws nothing
    Color color;                        ///< tint
    bool flipX = false, flipY = false;  ///< mirror about the pivot, as a negative scale would
    SortingLayer sortingLayer = SortingLayer::Default;
    int32_t sortingOrder = 0;   ///< within the layer, higher in front
    Vec2 pivot = {0.5f, 0.5f};  ///< 0..1 across the picture, from its lower left
    float rotation = 0;         ///< degrees, clockwise on screen, about the picture's centre
};

}  // namespace eng
