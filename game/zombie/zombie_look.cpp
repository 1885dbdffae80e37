/*
 * Builds a zombie picture out of child objects, one per layer listed for a group and form in a
 * JSON file. The parsed file is shared by all looks through a cache guarded by a mutex. Waking
 * builds the layers, and composing another form destroys them and builds anew. Each child's own
 * colour is remembered beside it, so a new tint can be laid on without rebuilding.
 */
#include "game/zombie/zombie_look.hpp"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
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
    t.field("tint", &ZombieLook::tint);
    t.op("compose", &ZombieLook::compose);
}

namespace {

// The colour is settled while parsing: the group's for a tinted layer, the default one otherwise.
struct Layer {
    eng::Sprite picture;
    eng::Color color;
};

/// Every form of the looks file, by (group, form).
using Looks = std::map<std::pair<int, int>, std::vector<Layer>>;

// Expects each group to have a colour of at least three numbers and a list of forms, and each form
// a list of layers with pictures; these are read without a check.
Looks parse_looks(const std::filesystem::path& file) {
    Looks out;
    std::ifstream in(file);
    const nlohmann::json looks = nlohmann::json::parse(in, nullptr, false);
    // Parsing is told not to throw, so a missing or malformed file ends up here and gives an empty
    // map.
    if (looks.is_discarded() || !looks.contains("groups")) return out;
    for (const auto& g : looks["groups"]) {
        const auto& c = g["color"];
        const eng::Color tint{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
        for (const auto& f : g["forms"]) {
            std::vector<Layer> layers;
            for (const auto& l : f["layers"])
                layers.push_back({{l["picture"].get<std::string>()},
                                  l.value("tint", false) ? tint : eng::Color{}});
            // If a group and form pair is listed twice, the first entry stays. A missing index
            // becomes -1.
            out.try_emplace({g.value("group", -1), f.value("form", -1)}, std::move(layers));
        }
    }
    return out;
}

/// The parsed file, read once for all the forms a scene makes; read again only when the
/// file itself has changed.
std::shared_ptr<const Looks> looks_in(const std::filesystem::path& file) {
    struct Parsed {
        std::filesystem::file_time_type written;
        std::shared_ptr<const Looks> looks;
    };
    // The cache lives as long as the program, and the lock covers both the lookup and the parse,
    // so callers on several threads never parse the same version twice.
    static std::mutex mutex;
    static std::map<std::filesystem::path, Parsed> parsed;
    // With an error code the time query does not throw. For a missing file it gives the smallest
    // time, so the empty result is kept until the file appears.
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    const std::lock_guard lock(mutex);
    Parsed& entry = parsed[file];
    if (!entry.looks || entry.written != written)
        entry = {written, std::make_shared<const Looks>(parse_looks(file))};
    // Callers share ownership, so a map still in use survives when a changed file replaces it in
    // the cache.
    return entry.looks;
}

}  // namespace

void ZombieLook::Awake() {
    build();
}

void ZombieLook::compose(int32_t group_, int32_t form_) {
    // Asking for the form already on show does nothing. With no layers yet the build goes ahead,
    // even for the same indices.
    if (group_ == group && form_ == form && !shown_.empty()) return;
    group = group_;
    form = form_;
    for (const Shown& s : shown_)
        if (s.layer) scene().Destroy(*s.layer);
    // The list has to be emptied here because build only appends to it.
    shown_.clear();
    build();
}

void ZombieLook::set_tint(eng::Color color) {
    tint = color;
    paint_layers();
}

// Colours are worked out from each layer's own colour every time, so a new tint replaces the last
// one instead of multiplying onto it.
void ZombieLook::paint_layers() {
    for (const Shown& s : shown_) {
        if (!s.layer) continue;
        if (auto* image = s.layer->GetComponent<eng::Image>()) image->color = s.own * tint;
        if (auto* sprite = s.layer->GetComponent<eng::SpriteRenderer>())
            sprite->color = s.own * tint;
    }
}

// Adds the layers of the current group and form. A pair not in the file leaves a warning in the
// log and no layers.
void ZombieLook::build() {
    const std::filesystem::path file = engine().assets().data_root() / "zombie_looks.json";
    const auto looks = looks_in(file);
    const auto found = looks->find({group, form});
    if (found == looks->end()) {
        eng::log_warn("ZombieLook {}: no form {} in group {} in {}", object().path(), form, group,
                      file.string());
        return;
    }
    // A rectangle on this object means it sits under a canvas, which decides between images and
    // world sprites for all its layers.
    const bool widget = GetComponent<eng::RectTransform>() != nullptr;
    const std::vector<Layer>& layers = found->second;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        eng::Object& child = scene().CreateObject(fmt::format("layer_{:02}", i), &object());
        if (widget) {
            auto* rect = child.AddComponent<eng::RectTransform>();
            // Anchors at opposite corners with no extra size make the layer fill the parent's
            // rectangle and follow its changes.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            auto* image = child.AddComponent<eng::Image>();
            image->sprite = layer.picture;
            image->preserveAspect = true;
            // The layers take no clicks, so these reach what lies beneath, such as the diary
            // page's button.
            image->raycastTarget = false;
        } else {
            auto* sprite = child.AddComponent<eng::SpriteRenderer>();
            sprite->sprite = layer.picture;
            // The pivot at the bottom centre makes the picture stand on the object's position.
            sprite->pivot = {0.5f, 0};
            sprite->sortingLayer = sortingLayer;
            // Later layers draw over earlier ones: three layers from order 10 get 10, 11 and 12.
            sprite->sortingOrder = sortingOrder + static_cast<int32_t>(i);
        }
        shown_.push_back({&child, layer.color});
    }
    // The colours are set only here, once every layer is in the list with its own colour.
    paint_layers();
}

}  // namespace game
