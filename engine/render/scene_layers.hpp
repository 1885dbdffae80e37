#pragma once
// What a scene shows, gathered in one walk over its active objects and put in drawing
// order. Drawing and pointer routing both read it, so what is on top for the eye is on top
// for the finger.

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sorting_layer.hpp"

namespace eng {

class Camera;
class Canvas;
class Object;
class Scene;
class SpriteRenderer;

struct SceneLayers {
    /// A world sprite or a world-space canvas.
    struct WorldItem {
        const SpriteRenderer* sprite = nullptr;
        const Canvas* canvas = nullptr;
        Vec2 position;  ///< world position of a sprite's object
        Vec2 scale;     ///< world scale of a sprite's object
        SortingLayer layer = SortingLayer::Default;
        int32_t order = 0;
        uint32_t scene_index = 0;  ///< breaks ties: scene order
    };
    const Camera* camera = nullptr;       ///< the first active camera in scene order
    std::vector<WorldItem> world;         ///< back to front: layer, order, scene order
    std::vector<const Canvas*> overlays;  ///< screen-space canvases, back to front
};

/// Sprites below a canvas are not drawn: a canvas's tree holds widgets only.
SceneLayers gather_layers(const Scene& scene);
/// What pointer routing asks of a scene: gather_layers's camera and canvases, the canvases
/// in scene order. It holds while the scene's layout does (DrawCache keeps it).
struct SceneCanvases {
    const Camera* camera = nullptr;
    std::vector<const Canvas*> canvases;
};
SceneCanvases gather_canvases(const Scene& scene);
/// The canvases as they are drawn now, back to front: the world-space ones as gather_layers
/// sorts them, then the screen-space ones.
std::vector<const Canvas*> drawing_order(const SceneCanvases& found);

/// The sprites that an inactive object (or an inactive ancestor) keeps from being drawn, in
/// scene order, none below a canvas; with the objects above them, so that where they stand
/// can be worked out again without walking the scene.
class SwitchedOff {
public:
    SwitchedOff() = default;
    explicit SwitchedOff(const Scene& scene);
    /// The sprites where they stand now, placed as gather_layers places what it finds.
    void place(std::vector<SceneLayers::WorldItem>& out) const;

private:
    struct Node {
        const Object* object;
        int32_t parent;  ///< index of the parent's node; -1 for the root
        const SpriteRenderer* sprite;
    };
    void walk(const Object& o, int32_t at, bool off);
    std::vector<Node> nodes_;  ///< parents before their children
};

}  // namespace eng
