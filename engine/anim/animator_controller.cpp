#include "engine/anim/animator_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/state_behaviour.hpp"
#include "engine/scene/assets.hpp"

namespace eng {

namespace {

// A behaviour's fields name no objects; pictures and sounds must exist.
class BehaviourResolver final : public Resolver {
public:
    explicit BehaviourResolver(const Assets& assets) : assets_(assets) {}
    Object* find_object(std::string_view) const override { return nullptr; }
    bool has_asset(std::string_view kind, std::string_view name) const override {
        return assets_.has(kind, name);
    }

private:
    const Assets& assets_;
};

Vec3 lerp(Vec3 a, Vec3 b, double t) {
    const auto f = static_cast<float>(t);
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

}  // namespace

bool AnimatorTransition::has_trigger() const {
    return std::any_of(conditions.begin(), conditions.end(), [](const AnimatorCondition& c) {
        return c.test == AnimatorCondition::Test::Trigger;
    });
}

Vec3 AnimatorTrack::sample(double time) const {
    // The first key later than `time`; the one before it holds or starts the stretch.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& before = *(next - 1);
    if (property == Property::Active) return before.value;
    return lerp(before.value, next->value, (time - before.time) / (next->time - before.time));
}

std::unique_ptr<StateBehaviour> StateBehaviourSpec::make(const Assets& assets) const {
    std::unique_ptr<Component> made = type->create();
    std::unique_ptr<StateBehaviour> behaviour(static_cast<StateBehaviour*>(made.release()));
    // Described components take their owner as a Component pointer.
    from_json(*type, static_cast<Component*>(behaviour.get()), fields, BehaviourResolver(assets));
    return behaviour;
}

double AnimatorState::pose_time(double elapsed) const {
    if (length <= 0) return 0;
    return loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

size_t AnimatorState::frame_at(double time) const {
    if (frames.empty() || length <= 0) return 0;
    // A hair of slack, so that a frame boundary reached in whole ticks counts as reached.
    const auto index = static_cast<size_t>(std::floor(time / length * frames.size() + 1e-9));
    return std::min(index, frames.size() - 1);
}

std::optional<size_t> AnimatorController::find_parameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return i;
    return std::nullopt;
}

std::optional<size_t> AnimatorController::find_state(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return i;
    return std::nullopt;
}

}  // namespace eng
