#pragma once
// Turns a scene into the frame's draw list: the clear colour of the scene's first active
// camera, the world (sprites and world-space canvases) through that camera sorted by
// sorting layer, then order, then scene order; then every screen-space canvas by
// sortingOrder, its widgets in hierarchy order. Inactive objects (and everything below
// them) are not drawn, nor is anything whose alpha has faded to 0. Without a camera only
// the screen-space canvases are drawn.

#include "engine/backend/backend.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {

class Scene;

DrawList build_draw_list(const Scene& scene, ScreenSize screen);

}  // namespace eng
