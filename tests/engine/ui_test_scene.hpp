#pragma once
// Widget trees built in code for the ui and render tests: a headless engine whose screen
// size can change, canvases, and widgets placed by the anchor model.

#include <string>

#include "engine/backend/headless_backend.hpp"
#include "engine/render/draw_list_builder.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/test_engine.hpp"

namespace eng::test {

/// A RectTransform's fields, with the anchor model's defaults.
struct Place {
    Vec2 anchorMin = {0.5f, 0.5f};
    Vec2 anchorMax = {0.5f, 0.5f};
    Vec2 pivot = {0.5f, 0.5f};
    Vec2 pos = {0, 0};
    Vec2 size = {100, 100};
};

struct UiScene : TestEngine {
    void screen(int width, int height) {
        static_cast<HeadlessBackend&>(engine.backend()).set_screen_size({width, height});
    }
    ScreenSize screen() const { return engine.screen_size(); }

    Canvas& canvas(const std::string& name, int32_t sorting_order = 0) {
        Object& o = scene().CreateObject(name);
        auto& c = *o.AddComponent<Canvas>();
        c.sortingOrder = sorting_order;
        return c;
    }

    Object& widget(Object& parent, const std::string& name, const Place& place = {}) {
        Object& o = scene().CreateObject(name, &parent);
        auto& rt = *o.AddComponent<RectTransform>();
        rt.anchorMin = place.anchorMin;
        rt.anchorMax = place.anchorMax;
        rt.pivot = place.pivot;
        rt.anchoredPosition = place.pos;
        rt.sizeDelta = place.size;
        return o;
    }
    Object& widget(Canvas& parent, const std::string& name, const Place& place = {}) {
        return widget(parent.object(), name, place);
    }

    DrawList draw() { return build_draw_list(scene(), screen()); }
};

}  // namespace eng::test
