#pragma once
// What a renderer had to rasterise anew: a steady screen adds nothing to these.

#include <cstdint>

namespace eng {

struct RenderStats {
    int64_t text_renders = 0;   ///< text blocks laid out and rasterised (cache misses)
    int64_t picture_loads = 0;  ///< pictures read or rasterised at a new size (cache misses)
    int64_t sprite_bakes = 0;   ///< steady sprites baked into a texture (software renderer)
};

}  // namespace eng
