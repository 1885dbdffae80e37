/*
 * Turns a JSON scene file into objects below a given parent, in two passes. Builder first creates
 * the whole tree, following includes, and queues each component with its JSON; SceneLoader::load
 * then sets the queued fields through reflection, with LoadResolver turning paths into objects. An
 * error in either pass removes what was created before the exception goes on to the caller.
 */
#include "engine/scene/scene_loader.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/reflect/type.hpp"
#include "engine/scene/assets.hpp"

namespace eng {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

/// Paths in a field: "/a/b" from the scene root, otherwise from the field's own object,
/// where ".." climbs one level and "." is the object itself.
class LoadResolver final : public Resolver {
public:
    LoadResolver(const Scene& scene, const Assets& assets) : scene_(scene), assets_(assets) {}
    // The object that relative paths start from; load sets it before each component's fields are
    // converted. While it is null, relative paths resolve to null.
    Object* base = nullptr;

    // Takes one step at a time: from object A, "../B/C" goes to A's parent, then to its B, then to
    // C. An empty path gives base itself, and a step that finds nothing ends the loop with null.
    Object* find_object(std::string_view path) const override {
        if (!path.empty() && path.front() == '/') return scene_.Find(path);
        Object* at = base;
        while (at && !path.empty()) {
            const size_t slash = path.find('/');
            const std::string_view step = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            if (step == "..")
                at = at->parent();
            else if (!step.empty() && step != ".")
                at = at->Find(step);
        }
        return at;
    }
    bool has_asset(std::string_view kind, std::string_view name) const override {
        return assets_.has(kind, name);
    }

private:
    const Scene& scene_;
    const Assets& assets_;
};

// A component whose fields are still to be set. fields points into a document owned by the
// Builder, so it must not outlive that; file is the file that declared the component, perhaps an
// included one, for error messages.
struct Pending {
    Component* component;
    const json* fields;
    std::string file;
};

class Builder {
public:
    explicit Builder(Scene& scene) : scene_(scene) {}
    std::vector<Pending> pending;
    std::vector<std::unique_ptr<json>> documents;  // kept alive for `pending`

    const json& read(const fs::path& file) {
        std::ifstream in(file);
        if (!in) throw LoadError(file.string() + ": cannot be read");
        auto doc = std::make_unique<json>();
        try {
            *doc = json::parse(in);
        } catch (const json::parse_error& e) {
            throw LoadError(file.string() + ": not valid JSON: " + e.what());
        }
        // The object test has to come first, as operator[] throws on arrays and plain values. A
        // missing "objects" key is inserted as null here and so fails the array test.
        if (!doc->is_object() || !(*doc)["objects"].is_array())
            throw LoadError(file.string() + ": expected {\"objects\": [...]}");
        // The documents sit behind pointers, so growth of this vector does not move the JSON that
        // earlier references and pending entries point to.
        documents.push_back(std::move(doc));
        return *documents.back();
    }

    // An include entry is replaced by the target's objects, built under the same parent at that
    // point in the list, so sibling order follows the files as read.
    void build_list(const json& list, Object& parent, const fs::path& file) {
        for (const json& entry : list) {
            if (entry.is_object() && entry.contains("include")) {
                include(entry, parent, file);
                continue;
            }
            build_object(entry, parent, file);
        }
    }

private:
    void include(const json& entry, Object& parent, const fs::path& file) {
        const std::string where = file.string() + ": " + parent.path();
        if (entry.size() != 1 || !entry["include"].is_string())
            throw LoadError(where + ": an include names one file: {\"include\": \"file.json\"}");
        // Relative to the including file's folder: "parts/hud.json" named in "scenes/main.json"
        // means "scenes/parts/hud.json".
        const fs::path target = file.parent_path() / entry["include"].get<std::string>();
        if (!fs::is_regular_file(target))
            throw LoadError(where + ": include: " + target.string() + " cannot be read");
        // The canonical form gives different spellings of one path the same key, so a cycle is
        // noticed however it is written.
        const std::string key = fs::weakly_canonical(target).string();
        if (including_.count(key)) throw LoadError(where + ": includes itself: " + target.string());
        including_.insert(key);
        build_list(read(target)["objects"], parent, target);
        // The set holds just the includes now being built, so the same file may be included twice
        // side by side but not from within itself.
        including_.erase(key);
    }

    void build_object(const json& o, Object& parent, const fs::path& file) {
        const std::string at = file.string() + ": " + parent.path();
        if (!o.is_object() || !o.contains("name") || !o["name"].is_string())
            throw LoadError(at + ": an object needs a \"name\"");
        // The object joins the scene before its keys are checked, so a later error leaves it half
        // built; load's cleanup relies on it hanging below the parent.
        Object& object = scene_.CreateObject(o["name"].get<std::string>(), &parent);
        const std::string where = file.string() + ": " + object.path();
        for (const auto& [key, value] : o.items()) {
            try {
                if (key == "name" || key == "components" || key == "children") continue;
                if (key == "tag")
                    object.set_tag(value.get<std::string>());
                else if (key == "active")
                    object.SetActive(value.get<bool>());
                else if (key == "position")
                    object.localPosition = vec3(value);
                else if (key == "scale")
                    object.localScale = vec3(value);
                else
                    throw LoadError("unknown key");
            } catch (const std::exception& e) {
                // Adds the file, object path and key to errors from value conversion, which know
                // nothing of where they arose.
                throw LoadError(where + ": " + key + ": " + e.what());
            }
        }
        if (o.contains("components")) {
            if (!o["components"].is_array())
                throw LoadError(where + ": components: expected a list");
            for (const json& c : o["components"]) add_component(c, object, where, file);
        }
        if (o.contains("children")) {
            if (!o["children"].is_array()) throw LoadError(where + ": children: expected a list");
            // Children come after the object's own components, so pending lists a parent's
            // components before those of its descendants.
            build_list(o["children"], object, file);
        }
    }

    void add_component(const json& c, Object& object, const std::string& where,
                       const fs::path& file) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            throw LoadError(where + ": a component needs a \"type\"");
        const std::string type_name = c["type"].get<std::string>();
        const TypeDesc* type = TypeRegistry::instance().find(type_name);
        // A registered type without a create function is refused just like an unknown name.
        if (!type || !type->create)
            throw LoadError(where + ": unknown component type \"" + type_name + "\"");
        Component* component = object.AddComponent(type->create(), false);
        pending.push_back({component, &c, file.string()});
    }

    // Two numbers are enough: [3, 4] gives (3, 4, 0). This holds for scale as well as position.
    static Vec3 vec3(const json& j) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3)
            throw std::runtime_error("expected [x, y, z]");
        return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0};
    }

    Scene& scene_;
    std::set<std::string> including_;
};

}  // namespace

// Objects are created in the parent's scene, while paths starting with "/" are looked up in
// scene_for_paths, which may be a different one.
std::vector<Object*> SceneLoader::load(const fs::path& file, Object& parent,
                                       const Scene& scene_for_paths) const {
    Scene& scene = parent.scene();
    // Children from this index on belong to this load; those before it are left alone by both the
    // cleanup and the result.
    const size_t first_new = parent.children().size();
    Builder builder(scene);
    auto discard_new = [&] {
        while (parent.children().size() > first_new) scene.discard(*parent.children().back());
    };
    try {
        builder.build_list(builder.read(file)["objects"], parent, file);
        // Fields are set once every object exists, so references may point forwards.
        LoadResolver resolver(scene_for_paths, assets_);
        for (const Pending& p : builder.pending) {
            resolver.base = &p.component->object();
            const TypeDesc& type = p.component->type();
            for (const auto& [key, value] : p.fields->items()) {
                // "type" was used up when the component was created and is not a field.
                if (key == "type") continue;
                const std::string where =
                    p.file + ": " + p.component->object().path() + ": " + type.name + "." + key;
                const FieldDesc* field = type.find_field(key);
                if (!field) throw LoadError(where + ": no such field");
                try {
                    // The field's type description drives the conversion and writes straight into
                    // the component's memory at the field's address.
                    from_json(*field->type, field->address(p.component), value, resolver);
                } catch (const ValueError& e) {
                    throw LoadError(where + ": " + e.what());
                }
            }
        }
    } catch (...) {
        // Discards from the back until the old child count is reached, which takes the
        // descendants' half-built trees along with the top-level objects.
        discard_new();
        throw;
    }
    // Returns the top-level objects only, in the order built; deeper ones are reached through
    // them.
    std::vector<Object*> made;
    for (size_t i = first_new; i < parent.children().size(); ++i)
        made.push_back(parent.children()[i].get());
    return made;
}

}  // namespace eng
