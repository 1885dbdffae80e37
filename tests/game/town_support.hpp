#pragma once
// What the town's tests share: the area an object stands in, the scene's components of a
// type, and the references that the world and the tables take from the town (links.json).

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "tests/game/support/source_dir.hpp"

namespace game::test {

/// The area number of the strip "/Town/AreaNN[...]" that holds `object`.
inline std::optional<int> area_of(const eng::Object& object) {
    for (const eng::Object* at = &object; at; at = at->parent()) {
        const std::string& name = at->name();
        if (name.size() >= 6 && name.compare(0, 4, "Area") == 0 && at->parent() &&
            at->parent()->name() == "Town") {
            int area = -1;
            std::from_chars(name.data() + 4, name.data() + 6, area);
            return area;
        }
    }
    return std::nullopt;
}

template <class T>
std::vector<T*> all_of(const eng::Scene& scene) {
    std::vector<T*> out;
    scene.for_each_object([&](eng::Object& o) {
        if (T* c = o.GetComponent<T>()) out.push_back(c);
    });
    return out;
}

inline std::vector<eng::Object*> named(const eng::Scene& scene, const std::string& name) {
    std::vector<eng::Object*> out;
    scene.for_each_object([&](eng::Object& o) {
        if (o.name() == name) out.push_back(&o);
    });
    return out;
}

inline nlohmann::json read_json(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

/// The scene references the world, the tables and the tutorial take from the town.
inline nlohmann::json town_links() {
    return read_json(source_dir() / "data/scenes/main/town/links.json");
}

}  // namespace game::test
