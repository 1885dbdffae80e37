/*
 * Builds the frame in one pass over what gather_layers returns. World sprites are placed and
 * culled by placed_sprite; canvases are walked widget by widget, and each Graphic adds its own
 * commands. Everything is appended to one list through PaintContext, so the order of the calls is
 * the order of painting. Switched-off sprites take the same placement path but end in `upcoming`
 * instead of the commands.
 */
#include "engine/render/draw_list_builder.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_cache.hpp"
#include "engine/render/picture_size.hpp"
#include "engine/render/scene_layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/view.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

namespace {

// The comparisons are strict: a rectangle that only touches an edge, such as one with x + w == 0,
// counts as off screen.
bool on_screen(const Rect& r, ScreenSize screen) {
    return r.x < screen.width && r.y < screen.height && r.x + r.w > 0 && r.y + r.h > 0;
}

/// The sprite as drawn through `view`; nothing when it would not be seen.
std::optional<DrawSprite> placed_sprite(const SceneLayers::WorldItem& item, const View& view,
                                        PictureSizes& pictures) {
    const SpriteRenderer& s = *item.sprite;
    if (s.sprite.empty() || s.color.a <= 0) return std::nullopt;
    const auto size = pictures(s.sprite.name);
    if (!size) return std::nullopt;
    // Signed world size: a flip is a negative scale about the pivot.
    const float w = size->x / pixels_per_world_unit * item.scale.x * (s.flipX ? -1 : 1);
    // A picture 200 pixels high at scale 0.5 is 1 world unit high, or -1 with flipY. A flip on top
    // of a negative scale cancels out.
    const float h = size->y / pixels_per_world_unit * item.scale.y * (s.flipY ? -1 : 1);
    // `a` and `b` are opposite corners around the pivot. With position 10, pivot 0.25 and w = 2, x
    // runs from 9.5 to 11.5; with w = -2 it runs from 10.5 to 8.5, mirrored about the same point.
    const Vec2 a =
        view.to_screen({item.position.x - s.pivot.x * w, item.position.y - s.pivot.y * h});
    const Vec2 b = view.to_screen(
        {item.position.x + (1 - s.pivot.x) * w, item.position.y + (1 - s.pivot.y) * h});
    // A negative size swaps the corners, so min and abs restore a top-left corner and a positive
    // size. The lost sign is kept in flip_x and flip_y below.
    const Rect dst = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                      std::abs(b.y - a.y)};
    if (dst.w <= 0 || dst.h <= 0 || !on_screen(dst, view.screen)) return std::nullopt;
    DrawSprite out;
    out.picture = s.sprite.name;
    out.dst = dst;
    out.color = s.color;
    out.flip_x = w < 0;
    out.flip_y = h < 0;
    out.rotation = s.rotation;
    return out;
}

void draw_sprite(const SceneLayers::WorldItem& item, const View& view, PaintContext& context) {
    if (auto sprite = placed_sprite(item, view, context.pictures)) {
        DrawCommand command;
        command.sprite = std::move(*sprite);
        context.out.commands.push_back(std::move(command));
    }
}

// `view` is null for screen-space canvases. A canvas without a root frame draws nothing.
void draw_canvas(const Canvas& canvas, ScreenSize screen, const View* view, PaintContext& context) {
    const auto root = canvas.root_frame(screen, view);
    if (!root) return;
    walk_canvas(canvas, *root, [&](const WidgetNode& node) {
        if (node.alpha <= 0) return false;
        // Graphics on one object paint in component order, so a later one covers an earlier one.
        for (const auto& c : node.object.components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(c.get()))
                graphic->paint(node.frame, node.alpha, context);
        return true;
    });
}

}  // namespace

DrawList build_draw_list(const Scene& scene, ScreenSize screen) {
    DrawList list;
    DrawCache& cache = scene.engine().draw_cache();
    PictureSizes& pictures = cache.pictures();
    PaintContext context{pictures, scene.engine().localization().font_language(),
                         scene.engine().default_font(), list};
    const SceneLayers layers = gather_layers(scene);
    // Only a capacity hint: 50 world items and 3 overlays reserve 98 commands, and the list may
    // still grow past that.
    list.commands.reserve(layers.world.size() + 16 * layers.overlays.size());
    if (layers.camera) {
        list.clear = layers.camera->backgroundColor;
        const View view = camera_view(*layers.camera, screen);
        for (const auto& item : layers.world) {
            if (item.sprite)
                draw_sprite(item, view, context);
            else
                draw_canvas(*item.canvas, screen, &view, context);
        }
        // Only the large ones: a small picture is rasterised in a moment once shown, while
        // ahead of time the many (a zombie's every form) would crowd the cache.
        const float large =
            0.125f * static_cast<float>(screen.width) * static_cast<float>(screen.height);
        // At 1920×1080 the threshold is 259200 square pixels, which a 600×432 sprite just reaches.
        // The area is that of the whole rectangle, including any part beyond the screen's edges.
        for (const auto& item : cache.switched_off(scene))
            if (auto sprite = placed_sprite(item, view, pictures);
                sprite && sprite->dst.w * sprite->dst.h >= large)
                list.upcoming.push_back(std::move(*sprite));
    }
    // Outside the camera branch, so overlays appear without a camera, and after it, so they cover
    // the world.
    for (const Canvas* canvas : layers.overlays) draw_canvas(*canvas, screen, nullptr, context);
    return list;
}

}  // namespace eng
