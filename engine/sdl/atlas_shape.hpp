#pragma once
// The size of the texture atlas a GPU renderer draws small pictures and texts from
// (engine/sdl/texture_atlas.hpp).

namespace eng::sdl {

struct AtlasShape {
    int page_side = 2048;
    int max_pages = 4;
    int largest = 512;  ///< wider or taller entries (backgrounds, panels) keep their own texture
};

}  // namespace eng::sdl
