#include "engine/render/scene_layers.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"

namespace eng {

namespace {

struct Gatherer {
    SceneLayers& out;
    uint32_t next_index() { return static_cast<uint32_t>(out.world.size()); }

    // World positions and scales are carried down rather than asked of each object, which
    // would climb to the root every time.
    void walk(const Object& o, Vec2 position, Vec2 scale) {
        for (const auto& child : o.children()) {
            if (!child->active()) continue;
            const Vec3 p = child->localPosition, s = child->localScale;
            const Vec2 at = {position.x + p.x * scale.x, position.y + p.y * scale.y};
            const Vec2 size = {scale.x * s.x, scale.y * s.y};
            if (!out.camera) out.camera = child->GetComponent<Camera>();
            if (const auto* canvas = child->GetComponent<Canvas>()) {
                if (canvas->renderMode == RenderMode::WorldSpace)
                    out.world.push_back({nullptr, canvas, at, size, canvas->sortingLayer,
                                         canvas->sortingOrder, next_index()});
                else
                    out.overlays.push_back(canvas);
                continue;
            }
            if (const auto* sprite = child->GetComponent<SpriteRenderer>())
                out.world.push_back({sprite, nullptr, at, size, sprite->sortingLayer,
                                     sprite->sortingOrder, next_index()});
            walk(*child, at, size);
        }
    }
};

void walk_switched_off(const Object& o, Vec2 position, Vec2 scale, bool off,
                       std::vector<SceneLayers::WorldItem>& out) {
    for (const auto& child : o.children()) {
        const bool child_off = off || !child->active_self();
        const Vec3 p = child->localPosition, s = child->localScale;
        const Vec2 at = {position.x + p.x * scale.x, position.y + p.y * scale.y};
        const Vec2 size = {scale.x * s.x, scale.y * s.y};
        if (child->GetComponent<Canvas>()) continue;
        if (const auto* sprite = child->GetComponent<SpriteRenderer>(); sprite && child_off)
            out.push_back({sprite, nullptr, at, size, sprite->sortingLayer, sprite->sortingOrder,
                           static_cast<uint32_t>(out.size())});
        walk_switched_off(*child, at, size, child_off, out);
    }
}

}  // namespace

std::vector<SceneLayers::WorldItem> gather_switched_off(const Scene& scene) {
    std::vector<SceneLayers::WorldItem> out;
    const Object& root = scene.root();
    walk_switched_off(root, {root.localPosition.x, root.localPosition.y},
                      {root.localScale.x, root.localScale.y}, false, out);
    return out;
}

SceneLayers gather_layers(const Scene& scene) {
    SceneLayers layers;
    const Object& root = scene.root();
    Gatherer{layers}.walk(root, {root.localPosition.x, root.localPosition.y},
                          {root.localScale.x, root.localScale.y});
    // The scene index makes every key distinct, so the plain sort keeps scene order.
    std::sort(layers.world.begin(), layers.world.end(), [](const auto& a, const auto& b) {
        return std::tie(a.layer, a.order, a.scene_index) <
               std::tie(b.layer, b.order, b.scene_index);
    });
    std::stable_sort(
        layers.overlays.begin(), layers.overlays.end(),
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return layers;
}

}  // namespace eng
