/*
 * Flattens a scene's object tree into lists ordered back to front. gather_layers and
 * gather_canvases share one depth-first walk; the first sorts at once, while the second keeps
 * scene order and leaves sorting to drawing_order, which can run later on the same result.
 * SwitchedOff makes its own walk for sprites that are inactive and recomputes their placement on
 * demand. The results hold bare pointers into the scene, so they are usable only while those
 * objects and components exist.
 */
#include "engine/render/scene_layers.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"

namespace eng {

namespace {

struct Gatherer {
    // A reference, so the camera found lands in the caller's result although the Gatherer is
    // passed by value.
    const Camera*& camera;
    SceneLayers* layers;      ///< sprites and canvases, or null to find
    SceneCanvases* canvases;  ///< the canvases alone
    // Needs layers to be set. It is read before the item is pushed, so it equals the item's place
    // in the unsorted list.
    uint32_t next_index() { return static_cast<uint32_t>(layers->world.size()); }

    // World positions and scales are carried down rather than asked of each object, which
    // would climb to the root every time.
    void walk(const Object& o, Vec2 position, Vec2 scale) {
        for (const auto& child : o.children()) {
            if (!child->active()) continue;
            const Vec3 p = child->localPosition, s = child->localScale;
            // The parent's scale stretches the offset: under a parent at (10, 0) with scale (2,
            // 2), a local position of (3, 1) lands at (16, 2).
            const Vec2 at = {position.x + p.x * scale.x, position.y + p.y * scale.y};
            const Vec2 size = {scale.x * s.x, scale.y * s.y};
            if (!camera) camera = child->GetComponent<Camera>();
            if (const auto* canvas = child->GetComponent<Canvas>()) {
                if (!layers)
                    canvases->canvases.push_back(canvas);
                else if (canvas->renderMode == RenderMode::WorldSpace)
                    layers->world.push_back({nullptr, canvas, at, size, canvas->sortingLayer,
                                             canvas->sortingOrder, next_index()});
                else
                    layers->overlays.push_back(canvas);
                continue;
            }
            if (layers)
                if (const auto* sprite = child->GetComponent<SpriteRenderer>())
                    layers->world.push_back({sprite, nullptr, at, size, sprite->sortingLayer,
                                             sprite->sortingOrder, next_index()});
            walk(*child, at, size);
        }
    }
};

void walk_from_root(const Scene& scene, Gatherer gatherer) {
    const Object& root = scene.root();
    gatherer.walk(root, {root.localPosition.x, root.localPosition.y},
                  {root.localScale.x, root.localScale.y});
}

}  // namespace

SceneLayers gather_layers(const Scene& scene) {
    SceneLayers layers;
    walk_from_root(scene, {layers.camera, &layers, nullptr});
    // The scene index makes every key distinct, so the plain sort keeps scene order.
    std::sort(layers.world.begin(), layers.world.end(), [](const auto& a, const auto& b) {
        // The layer outranks the order: Props with order 0 is drawn after Default with order 100.
        return std::tie(a.layer, a.order, a.scene_index) <
               std::tie(b.layer, b.order, b.scene_index);
    });
    // Overlays carry no scene index, so it takes a stable sort to keep scene order among equal
    // sortingOrder values.
    std::stable_sort(
        layers.overlays.begin(), layers.overlays.end(),
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return layers;
}

SceneCanvases gather_canvases(const Scene& scene) {
    SceneCanvases found;
    walk_from_root(scene, {found.camera, nullptr, &found});
    return found;
}

std::vector<const Canvas*> drawing_order(const SceneCanvases& found) {
    struct World {
        const Canvas* canvas;
        size_t index;
    };
    std::vector<World> world;
    std::vector<const Canvas*> out;
    for (size_t i = 0; i < found.canvases.size(); ++i) {
        const Canvas* c = found.canvases[i];
        // The mode is read here, not at gathering, so a canvas that has changed it since is still
        // put in the right group.
        if (c->renderMode == RenderMode::WorldSpace)
            world.push_back({c, i});
        else
            out.push_back(c);
    }
    // As gather_layers sorts them; scene order breaks ties.
    std::sort(world.begin(), world.end(), [](const World& a, const World& b) {
        return std::tie(a.canvas->sortingLayer, a.canvas->sortingOrder, a.index) <
               std::tie(b.canvas->sortingLayer, b.canvas->sortingOrder, b.index);
    });
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    // Opens slots ahead of the screen-space canvases: with two world canvases and three others,
    // out grows to five and slots 0 and 1 are filled.
    out.insert(out.begin(), world.size(), nullptr);
    for (size_t i = 0; i < world.size(); ++i) out[i] = world[i].canvas;
    return out;
}

SwitchedOff::SwitchedOff(const Scene& scene) {
    nodes_.push_back({&scene.root(), -1, nullptr});
    walk(scene.root(), 0, false);
}

// Adds a node before its descendants and drops it after the recursion if it has no switched-off
// sprite and nothing was kept below it. For A/B/C with A inactive and a sprite only on C, all
// three stay; without that sprite C goes, then B, then A. Only the last node is ever removed, so
// stored parent indices stay right.
void SwitchedOff::walk(const Object& o, int32_t at, bool off) {
    for (const auto& child : o.children()) {
        const bool child_off = off || !child->active_self();
        if (child->GetComponent<Canvas>()) continue;
        const auto* sprite = child->GetComponent<SpriteRenderer>();
        const size_t before = nodes_.size();
        nodes_.push_back({child.get(), at, child_off ? sprite : nullptr});
        walk(*child, static_cast<int32_t>(before), child_off);
        // Only the way to a switched-off sprite is kept.
        if (!nodes_[before].sprite && nodes_.size() == before + 1) nodes_.pop_back();
    }
}

// One forward pass is enough because a parent's placement is computed before its children read it.
// Positions, scales and sorting values are read anew, but which sprites are off was settled at
// construction, so switching an object on or off calls for a new SwitchedOff.
void SwitchedOff::place(std::vector<SceneLayers::WorldItem>& out) const {
    out.clear();
    std::vector<std::pair<Vec2, Vec2>> placed(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        const Vec3 p = node.object->localPosition, s = node.object->localScale;
        if (node.parent < 0) {
            placed[i] = {{p.x, p.y}, {s.x, s.y}};
            continue;
        }
        // As the gathering walk carries them down.
        const auto [position, scale] = placed[static_cast<size_t>(node.parent)];
        placed[i] = {{position.x + p.x * scale.x, position.y + p.y * scale.y},
                     {scale.x * s.x, scale.y * s.y}};
        if (const SpriteRenderer* sprite = node.sprite)
            out.push_back({sprite, nullptr, placed[i].first, placed[i].second, sprite->sortingLayer,
                           sprite->sortingOrder, static_cast<uint32_t>(out.size())});
    }
}

}  // namespace eng
