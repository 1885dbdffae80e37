// Reading controller files (format: data/animators/README.md), with messages that name the
// file and the entry at fault, and the cache that shares each controller.
#include <chrono>
#include <fstream>
#include <map>
#include <set>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/state_behaviour.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/type.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/scene_loader.hpp"

namespace eng {

namespace {

using json = nlohmann::json;

/// A place in the file, for messages: "states[2].tracks[0]".
struct Where {
    // An empty path stands for the document itself.
    std::string path;
    // Joins with a dot except at the top, where a leading one would show: Where{} / "entry" gives
    // "entry", while states[2] / "name" gives "states[2].name".
    Where operator/(const std::string& key) const {
        return {path.empty() ? key : path + "." + key};
    }
    Where operator[](size_t i) const { return {path + "[" + std::to_string(i) + "]"}; }
};

// Carries a message that knows its place but not its file; read_animator_controller catches it and
// puts the file's path in front.
struct Failure {
    std::string what;
};

// Never returns, so the helpers below can use a value straight after its check without an else.
[[noreturn]] void fail(const Where& at, const std::string& what) {
    throw Failure{(at.path.empty() ? "" : at.path + ": ") + what};
}

// Also checks that `j` is an object, which the `contains` and `need` calls after it rely on. A
// misspelt optional key is refused here instead of quietly leaving its default.
void only_keys(const json& j, const Where& at, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) fail(at, "expected an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) fail(at, "unknown key \"" + key + "\"");
    }
}

// Returns a reference into `j`, so the document must outlive it. The check has to come first:
// indexing a const json object with an absent key is undefined.
const json& need(const json& j, const char* key, const Where& at) {
    if (!j.contains(key)) fail(at, std::string("missing \"") + key + "\"");
    return j[key];
}

// Refuses the empty string too. The type test must stay on the left, since get_ref throws a json
// error, not a Failure, on anything but a string.
std::string text(const json& j, const Where& at) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) fail(at, "expected a name");
    return j.get<std::string>();
}

double number(const json& j, const Where& at) {
    if (!j.is_number()) fail(at, "expected a number");
    return j.get<double>();
}

bool boolean(const json& j, const Where& at) {
    if (!j.is_boolean()) fail(at, "expected true or false");
    return j.get<bool>();
}

// Hands its argument back so that a check and a use fit in one expression; the result refers to
// `j` and copies nothing.
const json& list(const json& j, const Where& at) {
    if (!j.is_array()) fail(at, "expected a list");
    return j;
}

// A missing third number becomes 0: [3, 4] reads as (3, 4, 0).
Vec3 vector3(const json& j, const Where& at) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(at, "expected [x, y] or [x, y, z]");
    for (const auto& e : j)
        if (!e.is_number()) fail(at, "expected [x, y] or [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0};
}

// Builds one controller in `out_`, with names turned into indices as they are met. The order in
// `read` therefore matters: parameters and states have to be in `out_` before the entry and the
// transitions look them up.
class ControllerReader {
public:
    explicit ControllerReader(const Assets& assets) : assets_(assets) {}

    AnimatorController read(const json& doc) {
        only_keys(doc, {}, {"parameters", "entry", "states", "transitions"});
        if (doc.contains("parameters")) read_parameters(doc["parameters"], Where{"parameters"});
        const Where states = Where{"states"};
        const json& list_of_states = list(need(doc, "states", {}), states);
        if (list_of_states.empty()) fail(states, "a controller needs at least one state");
        for (size_t i = 0; i < list_of_states.size(); ++i)
            out_.states.push_back(read_state(list_of_states[i], states[i]));
        // Resolved only now because it searches the finished states; without the key, `entry`
        // stays 0, the first state listed.
        if (doc.contains("entry")) out_.entry = state_named(doc["entry"], Where{"entry"});
        if (doc.contains("transitions")) {
            const Where at{"transitions"};
            const json& all = list(doc["transitions"], at);
            for (size_t i = 0; i < all.size(); ++i)
                out_.transitions.push_back(read_transition(all[i], at[i]));
        }
        // A member is not moved implicitly on return, hence the move. It empties `out_`, so a
        // reader serves for one document.
        return std::move(out_);
    }

private:
    void read_parameters(const json& j, const Where& at) {
        // Called for its check alone; the loop then walks `j` itself.
        list(j, at);
        std::set<std::string> names;
        for (size_t i = 0; i < j.size(); ++i) {
            const Where p = at[i];
            only_keys(j[i], p, {"name", "type", "value"});
            AnimatorParameter param;
            param.name = text(need(j[i], "name", p), p / "name");
            // insert reports false for a name already there. find_parameter stops at the first
            // match, so a second parameter of the same name could never be reached.
            if (!names.insert(param.name).second) fail(p / "name", "\"" + param.name + "\" twice");
            const std::string type = text(need(j[i], "type", p), p / "type");
            const bool has_value = j[i].contains("value");
            if (type == "float") {
                param.type = AnimatorParameter::Type::Float;
                if (has_value) param.initial = float(number(j[i]["value"], p / "value"));
            } else if (type == "bool") {
                param.type = AnimatorParameter::Type::Bool;
                // Bools are stored as 0 or 1 so that all parameters share one float
                // representation.
                if (has_value) param.initial = boolean(j[i]["value"], p / "value") ? 1.0f : 0.0f;
            } else if (type == "trigger") {
                param.type = AnimatorParameter::Type::Trigger;
                if (has_value) fail(p / "value", "a trigger starts unset");
            } else {
                fail(p / "type", "expected float, bool or trigger");
            }
            out_.parameters.push_back(std::move(param));
        }
    }

    AnimatorState read_state(const json& j, const Where& at) {
        only_keys(j, at, {"name", "length", "loop", "frames", "tracks", "behaviours"});
        AnimatorState state;
        state.name = text(need(j, "name", at), at / "name");
        // read_transition takes "any" in `from` to mean no particular state, so a state of that
        // name could not be told apart from it.
        if (state.name == "any") fail(at / "name", "\"any\" stands for every state");
        // `out_.states` holds just the states before this one, which is enough: each newcomer is
        // compared with all its predecessors.
        for (const auto& s : out_.states)
            if (s.name == state.name) fail(at / "name", "\"" + state.name + "\" twice");
        if (j.contains("length")) state.length = number(j["length"], at / "length");
        // Zero is allowed: pose_time and frame_at both answer 0 for such a state instead of
        // dividing by the length.
        if (state.length < 0) fail(at / "length", "a length cannot be negative");
        if (j.contains("loop")) state.loop = boolean(j["loop"], at / "loop");
        if (j.contains("frames")) {
            const json& frames = list(j["frames"], at / "frames");
            for (size_t i = 0; i < frames.size(); ++i) {
                const std::string name = text(frames[i], (at / "frames")[i]);
                if (!assets_.has(Sprite::kind, name))
                    fail((at / "frames")[i], "no picture named \"" + name + "\"");
                state.frames.push_back({name});
            }
        }
        if (j.contains("tracks")) {
            const json& tracks = list(j["tracks"], at / "tracks");
            for (size_t i = 0; i < tracks.size(); ++i)
                state.tracks.push_back(read_track(tracks[i], (at / "tracks")[i]));
        }
        if (j.contains("behaviours")) {
            const json& behaviours = list(j["behaviours"], at / "behaviours");
            for (size_t i = 0; i < behaviours.size(); ++i)
                state.behaviours.push_back(read_behaviour(behaviours[i], (at / "behaviours")[i]));
        }
        return state;
    }

    // The property is settled before the keys because it decides what form each key's value must
    // have.
    AnimatorTrack read_track(const json& j, const Where& at) {
        using Property = AnimatorTrack::Property;
        only_keys(j, at, {"property", "path", "keys"});
        AnimatorTrack track;
        const std::string property = text(need(j, "property", at), at / "property");
        if (property == "localPosition")
            track.property = Property::LocalPosition;
        else if (property == "localScale")
            track.property = Property::LocalScale;
        else if (property == "alpha")
            track.property = Property::Alpha;
        else if (property == "active")
            track.property = Property::Active;
        else if (property == "rotation")
            track.property = Property::Rotation;
        else
            fail(at / "property", "expected localPosition, localScale, alpha, active or rotation");
        if (j.contains("path")) {
            // Does not go through `text`, which would refuse the empty path, and that one is
            // valid: it means the animator's own object.
            if (!j["path"].is_string()) fail(at / "path", "expected a child path");
            track.path = j["path"].get<std::string>();
        }
        const json& keys = list(need(j, "keys", at), at / "keys");
        if (keys.empty()) fail(at / "keys", "a track needs at least one key");
        for (size_t i = 0; i < keys.size(); ++i) {
            const Where k = (at / "keys")[i];
            only_keys(keys[i], k, {"time", "value"});
            AnimatorTrack::Key key;
            key.time = number(need(keys[i], "time", k), k / "time");
            // Equal times pass and make a jump. With keys a at 0, b at 1 and c at 1, sample(0.5)
            // lies between a and b, while sample(1) gives c. Order is what sample's binary search
            // depends on.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                fail(k / "time", "keys must be in time order");
            const json& value = need(keys[i], "value", k);
            // Single numbers and flags go into x alone, leaving y and z unused.
            switch (track.property) {
                case Property::LocalPosition:
                case Property::LocalScale:
                    key.value = vector3(value, k / "value");
                    break;
                case Property::Alpha:
                case Property::Rotation:
                    key.value.x = float(number(value, k / "value"));
                    break;
                case Property::Active:
                    key.value.x = boolean(value, k / "value") ? 1.0f : 0.0f;
                    break;
            }
            track.keys.push_back(key);
        }
        return track;
    }

    // There is no only_keys here, because the keys besides "type" are the behaviour's own fields
    // and differ from type to type; making an instance checks them.
    StateBehaviourSpec read_behaviour(const json& j, const Where& at) {
        if (!j.is_object()) fail(at, "expected an object");
        const std::string name = text(need(j, "type", at), at / "type");
        const TypeDesc* type = TypeRegistry::instance().find(name);
        // StateBehaviourSpec::make calls `create` and casts the result to StateBehaviour without
        // checking, so both must be established here.
        if (!type || !type->is_a(StateBehaviour::static_type()) || !type->create)
            fail(at / "type", "no state behaviour named \"" + name + "\"");
        // The spec keeps its own copy of the json, so erasing "type", which is not a field, leaves
        // the document untouched.
        StateBehaviourSpec spec{type, j};
        spec.fields.erase("type");
        try {
            // The instance is thrown away. Making it brings out unfitting values while the file is
            // being read, when the message can still name the entry.
            spec.make(assets_);
        } catch (const ValueError& e) {
            fail(at, e.what());
        }
        return spec;
    }

    AnimatorTransition read_transition(const json& j, const Where& at) {
        only_keys(j, at, {"from", "to", "conditions", "exitTime"});
        AnimatorTransition t;
        const json& from = need(j, "from", at);
        // A `from` that is not a string also differs from "any" and goes on to state_named, which
        // reports it.
        if (from != "any") t.from = state_named(from, at / "from");
        t.to = state_named(need(j, "to", at), at / "to");
        if (j.contains("exitTime")) {
            // Counted in lengths, not seconds: 1.5 on a state of 2 seconds means 3 seconds. Values
            // above 1 are accepted, as a looping state plays past its first length.
            t.exit_time = number(j["exitTime"], at / "exitTime");
            if (*t.exit_time < 0) fail(at / "exitTime", "an exit time cannot be negative");
        }
        if (j.contains("conditions")) {
            const json& all = list(j["conditions"], at / "conditions");
            for (size_t i = 0; i < all.size(); ++i)
                t.conditions.push_back(read_condition(all[i], (at / "conditions")[i]));
        }
        if (t.conditions.empty() && !t.exit_time)
            fail(at, "a transition needs conditions or an exit time, or it fires every frame");
        return t;
    }

    // The parameter's type decides which test is allowed. The size checks count "parameter" as one
    // of the keys, and only_keys has already ruled out unknown ones.
    AnimatorCondition read_condition(const json& j, const Where& at) {
        using Test = AnimatorCondition::Test;
        only_keys(j, at, {"parameter", "greater", "less", "equals"});
        const std::string name = text(need(j, "parameter", at), at / "parameter");
        const auto index = out_.find_parameter(name);
        if (!index) fail(at / "parameter", "no parameter named \"" + name + "\"");
        AnimatorCondition c;
        c.parameter = *index;
        switch (out_.parameters[*index].type) {
            case AnimatorParameter::Type::Trigger:
                if (j.size() != 1) fail(at, "a trigger condition is the trigger alone");
                c.test = Test::Trigger;
                break;
            case AnimatorParameter::Type::Bool:
                if (j.size() != 2 || !j.contains("equals"))
                    fail(at, "a bool condition takes \"equals\"");
                c.test = Test::Equals;
                c.value = boolean(j["equals"], at / "equals") ? 1.0f : 0.0f;
                break;
            case AnimatorParameter::Type::Float:
                // Two keys without "equals" leave exactly one of "greater" and "less"; giving both
                // makes three and is refused.
                if (j.size() != 2 || j.contains("equals"))
                    fail(at, "a float condition takes \"greater\" or \"less\"");
                c.test = j.contains("greater") ? Test::Greater : Test::Less;
                c.value = float(number(j.contains("greater") ? j["greater"] : j["less"],
                                       at / (j.contains("greater") ? "greater" : "less")));
                break;
        }
        return c;
    }

    // The index stays valid because states are only ever appended, and the order is kept when the
    // controller is moved out.
    size_t state_named(const json& j, const Where& at) const {
        const std::string name = text(j, at);
        const auto index = out_.find_state(name);
        if (!index) fail(at, "no state named \"" + name + "\"");
        return *index;
    }

    // Held by reference, so the assets must outlive the reader.
    const Assets& assets_;
    AnimatorController out_;
};

}  // namespace

// Both kinds of failure, bad JSON and a bad entry, leave as a LoadError that starts with the
// file's path, so a caller has one type to catch.
AnimatorController read_animator_controller(const std::filesystem::path& file,
                                            const Assets& assets) {
    std::ifstream in(file);
    if (!in) throw LoadError(file.string() + ": cannot be read");
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::parse_error& e) {
        throw LoadError(file.string() + ": not valid JSON: " + e.what());
    }
    try {
        return ControllerReader(assets).read(doc);
    } catch (const Failure& f) {
        throw LoadError(file.string() + ": " + f.what);
    }
}

std::shared_ptr<const AnimatorController> load_animator_controller(const Assets& assets,
                                                                   const std::string& name) {
    const auto file = assets.file(AnimatorControllerName::kind, name);
    if (!file) {
        log_once("animator " + name, "no animator controller named \"" + name + "\"");
        return nullptr;
    }
    // Keyed by the file's time too, so that an edited file is read afresh.
    std::error_code ec;
    // With an error code this call does not throw; if the time cannot be read, the stamp is the
    // library's fixed error value.
    const auto stamp = std::filesystem::last_write_time(*file, ec).time_since_epoch().count();
    const std::string key = file->string() + "@" + std::to_string(stamp);
    // Weak pointers let a controller go when its last holder does. An edited file gets a new key,
    // so animators already holding the old controller keep it while later loads read the new one.
    static std::map<std::string, std::weak_ptr<const AnimatorController>> shared;
    // The first lookup inserts an empty entry, whose lock gives null and falls through to reading.
    if (auto held = shared[key].lock()) return held;
    try {
        auto controller =
            std::make_shared<const AnimatorController>(read_animator_controller(*file, assets));
        shared[key] = controller;
        return controller;
    } catch (const LoadError& e) {
        // A failed load leaves the entry empty, so the next call reads the file again. The key
        // contains the time stamp, so an edited file that still fails is logged anew.
        log_once("animator " + key, std::string("animator controller not loaded: ") + e.what());
        return nullptr;
    }
}

}  // namespace eng
