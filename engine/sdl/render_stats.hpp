#pragma once
// What a renderer had to rasterise anew: a steady screen adds nothing to these. And the
// smallest text of the last frame, as drawn (after a line too wide for its box was narrowed).

#include <cstdint>
#include <limits>

namespace eng {

struct RenderStats {
    int64_t text_renders = 0;   ///< text blocks laid out and rasterised (cache misses)
    int64_t picture_loads = 0;  ///< pictures read or rasterised at a new size (cache misses)
    int64_t sprite_bakes = 0;   ///< steady sprites baked into a texture (software renderer)
    float smallest_text = std::numeric_limits<float>::infinity();  ///< em size in pixels
    int smallest_text_command = -1;  ///< its index in the draw list; -1 when no text was drawn
};

}  // namespace eng
