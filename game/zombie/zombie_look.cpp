#include "game/zombie/zombie_look.hpp"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

ENG_DESCRIBE(ZombieLook, eng::Component) {
    t.field("group", &ZombieLook::group);
    t.field("form", &ZombieLook::form);
    t.field("sortingLayer", &ZombieLook::sortingLayer);
    t.field("sortingOrder", &ZombieLook::sortingOrder);
}

namespace {

struct Layer {
    eng::Sprite picture;
    eng::Color color;
};

/// The layers of one form, or nothing when the file has no such form.
std::optional<std::vector<Layer>> read_layers(const std::filesystem::path& file, int group,
                                              int form) {
    std::ifstream in(file);
    const nlohmann::json looks = nlohmann::json::parse(in, nullptr, false);
    if (looks.is_discarded() || !looks.contains("groups")) return std::nullopt;
    for (const auto& g : looks["groups"]) {
        if (g.value("group", -1) != group) continue;
        const auto& c = g["color"];
        const eng::Color tint{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
        for (const auto& f : g["forms"]) {
            if (f.value("form", -1) != form) continue;
            std::vector<Layer> layers;
            for (const auto& l : f["layers"])
                layers.push_back({{l["picture"].get<std::string>()},
                                  l.value("tint", false) ? tint : eng::Color{}});
            return layers;
        }
    }
    return std::nullopt;
}

}  // namespace

void ZombieLook::Awake() {
    const std::filesystem::path file = engine().assets().data_root() / "zombie_looks.json";
    const auto layers = read_layers(file, group, form);
    if (!layers) {
        eng::log_warn("ZombieLook {}: no form {} in group {} in {}", object().path(), form, group,
                      file.string());
        return;
    }
    const bool widget = GetComponent<eng::RectTransform>() != nullptr;
    for (size_t i = 0; i < layers->size(); ++i) {
        const Layer& layer = (*layers)[i];
        eng::Object& child = scene().CreateObject(fmt::format("layer_{:02}", i), &object());
        if (widget) {
            auto* rect = child.AddComponent<eng::RectTransform>();
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            auto* image = child.AddComponent<eng::Image>();
            image->sprite = layer.picture;
            image->color = layer.color;
            image->preserveAspect = true;
            image->raycastTarget = false;
        } else {
            auto* sprite = child.AddComponent<eng::SpriteRenderer>();
            sprite->sprite = layer.picture;
            sprite->color = layer.color;
            sprite->pivot = {0.5f, 0};
            sprite->sortingLayer = sortingLayer;
            sprite->sortingOrder = sortingOrder + static_cast<int32_t>(i);
        }
    }
}

}  // namespace game
