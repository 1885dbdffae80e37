// Requests that read, change and search the running game's values.

#include "engine/console/console.hpp"
#include "engine/console/request_args.hpp"
#include "engine/console/request_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace eng {

using json = nlohmann::json;

// Answers requests on the game's values by handing paths to Paths; only find() walks the scene
// itself. get, set and call resolve their path anew for each request, so no address is kept from
// one to the next. A problem on the way, such as a path that names nothing, leaves as a
// RequestError.
Console::Value Console::get(const json& r) {
    const std::string path = RequestArgs(r, {"path"}).text("path");
    return paths_.read(paths_.resolve(path));
}

Console::Value Console::set(const json& r) {
    RequestArgs args(r, {"path", "value"});
    paths_.write(paths_.resolve(args.text("path")), args.need("value"));
    return std::nullopt;
}

Console::Value Console::call(const json& r) {
    RequestArgs args(r, {"path", "args"});
    // Stands in for an absent "args" and outlives the reference taken below.
    const json no_args = json::array();
    const json& list = args.has("args") ? args.list("args") : no_args;
    json result = paths_.call(args.text("path"), list);
    // An operation that gives null is answered without a "value".
    if (result.is_null()) return std::nullopt;
    return result;
}

Console::Value Console::find(const json& r) {
    RequestArgs args(r, {"name", "tag", "component"});
    const int given = int(args.has("name")) + int(args.has("tag")) + int(args.has("component"));
    if (given != 1) throw RequestError("give exactly one of \"name\", \"tag\" or \"component\"");
    std::function<bool(const Object&)> match;
    if (args.has("name")) {
        match = [name = args.text("name")](const Object& o) { return o.name() == name; };
    } else if (args.has("tag")) {
        match = [tag = args.text("tag")](const Object& o) { return o.tag() == tag; };
    } else {
        const std::string type_name = args.text("component");
        const TypeDesc* type = TypeRegistry::instance().find(type_name);
        // A name can be registered and still be no component type, so both are checked before the
        // type reaches GetComponent.
        if (!type || !type->is_a(Component::static_type()))
            RequestArgs::wrong("component", "names no component type: \"" + type_name + "\"");
        match = [type](const Object& o) { return o.GetComponent(*type) != nullptr; };
    }
    json paths = json::array();
    // With no scene the answer is an empty list, not an error.
    if (Scene* scene = engine_.scene())
        scene->for_each_object([&](Object& o) {
            if (match(o)) paths.push_back(o.path());
        });
    return paths;
}

}  // namespace eng
