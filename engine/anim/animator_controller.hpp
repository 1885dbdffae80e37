#pragma once
// An animator controller: parameters, states and the transitions between them, read from
// data/animators/<name>.json (the format is data/animators/README.md). Read once, shared by
// every animator that names it, never changed.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/math.hpp"

namespace eng {

class Assets;
class StateBehaviour;
struct TypeDesc;

/// The name of a controller under data/animators, as a scene value (checked on load).
struct AnimatorControllerName {
    static constexpr const char* kind = "animator";
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const AnimatorControllerName&, const AnimatorControllerName&) = default;
};

struct AnimatorParameter {
    enum class Type { Float, Bool, Trigger };
    std::string name;
    Type type = Type::Float;
    float initial = 0;  ///< bools and triggers as 0 or 1
};

struct AnimatorCondition {
    enum class Test { Trigger, Greater, Less, Equals };
    size_t parameter = 0;
    Test test = Test::Trigger;
    float value = 0;  ///< the threshold, or the bool as 0 or 1
};

struct AnimatorTransition {
    std::optional<size_t> from;  ///< none: from any state
    size_t to = 0;
    std::vector<AnimatorCondition> conditions;
    /// In lengths of the state left: the transition may fire once it has played this long.
    std::optional<double> exit_time;
    bool has_trigger() const;
};

struct AnimatorTrack {
    enum class Property { LocalPosition, LocalScale, Alpha, Active, Rotation };
    Property property = Property::LocalPosition;
    std::string path;  ///< a child of the animator's object ("" the object itself)
    struct Key {
        double time = 0;  ///< seconds into the state
        Vec3 value;       ///< alpha and active use x (active: non-zero)
    };
    std::vector<Key> keys;  ///< in time order, at least one
    /// Interpolated between keys (active steps), held before the first and after the last.
    Vec3 sample(double time) const;
};

struct StateBehaviourSpec {
    const TypeDesc* type = nullptr;
    /// Plain values and asset names (a behaviour belongs to no object to find others from).
    nlohmann::json fields;
    /// A new instance with these field values; throws ValueError when they do not fit.
    std::unique_ptr<StateBehaviour> make(const Assets& assets) const;
};

struct AnimatorState {
    std::string name;
    double length = 1;  ///< seconds
    bool loop = false;
    std::vector<Sprite> frames;  ///< shown one after the other over the length
    std::vector<AnimatorTrack> tracks;
    std::vector<StateBehaviourSpec> behaviours;
    /// Seconds into the current pass: wraps when looping, else stops at the length.
    double pose_time(double elapsed) const;
    /// The frame shown at pose time `time`.
    size_t frame_at(double time) const;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    size_t entry = 0;
    std::optional<size_t> find_parameter(std::string_view name) const;
    std::optional<size_t> find_state(std::string_view name) const;
};

/// Reads and checks a controller file; throws LoadError naming the file and the entry.
AnimatorController read_animator_controller(const std::filesystem::path& file,
                                            const Assets& assets);

/// The controller named `name`, read once while any animator holds it; null (logged once)
/// when it is missing or does not load.
std::shared_ptr<const AnimatorController> load_animator_controller(const Assets& assets,
                                                                   const std::string& name);

}  // namespace eng
