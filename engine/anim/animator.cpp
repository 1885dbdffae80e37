/*
 * Plays a controller's states on an object: each update advances a tick count, takes at most one
 * transition and writes the current state's frame and track values to the object and its children.
 * The controller is loaded by name on demand, and loading sets up the shared data in run_, with
 * one value per parameter and one behaviour list per state, both in the controller's order. Moves
 * to a state go through enter, which leaves the old state, binds the new targets and then calls
 * the new behaviours. Entries and restarts bump run_.changes, by which code that runs callbacks
 * notices that one of them changed the state.
 */
#include "engine/anim/animator.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace eng {

ENG_DESCRIBE(Animator, Component) {
    t.field("controller", &Animator::controller);
    t.field("speed", &Animator::speed);
    t.field("enabled", &Animator::enabled);
    t.op("SetTrigger", &Animator::SetTrigger);
    t.op("ResetTrigger", &Animator::ResetTrigger);
    t.op("SetFloat", &Animator::SetFloat);
    t.op("GetFloat", &Animator::GetFloat);
    t.op("SetBool", &Animator::SetBool);
    t.op("GetBool", &Animator::GetBool);
    t.op("Play", &Animator::Play);
    t.op("state", &Animator::state);
    t.op("normalized_time", &Animator::normalized_time);
}

namespace {
// Exit times and lengths arrive as decimals; far below any tick step.
constexpr double slack_ticks = 1e-3;
using Type = AnimatorParameter::Type;
}  // namespace

void Animator::Awake() {
    load();
}

// Enabling starts over from the entry state. Before the first load there is no controller and
// nothing to do, as load restarts by itself.
void Animator::OnEnable() {
    if (run_.controller) restart();
}

// Loads again only when the controller's name has changed. The name is recorded before the
// attempt, so a controller that failed to load is not tried again on every update.
bool Animator::load() {
    if (run_.loaded == controller.name) return run_.controller != nullptr;
    run_.loaded = controller.name;
    run_.controller = load_animator_controller(engine().assets(), controller.name);
    run_.behaviours.clear();
    if (!run_.controller) return false;
    for (const AnimatorState& s : run_.controller->states) {
        // A state without behaviours still gets an empty list, because the lists are looked up by
        // state index. A behaviour that cannot be made is logged and left out.
        auto& made = run_.behaviours.emplace_back();
        for (const StateBehaviourSpec& spec : s.behaviours) {
            // Checked when the file was read, but perhaps against another engine's assets.
            try {
                made.push_back(spec.make(engine().assets()));
            } catch (const ValueError& e) {
                log_error("animator {} ({}): state {}: {}", controller.name, object().path(),
                          s.name, e.what());
            }
        }
    }
    restart();
    return true;
}

// Needs a loaded controller. The entry state is only marked as pending here, and the state being
// dropped gets no OnStateExit.
void Animator::restart() {
    run_.values.clear();
    for (const AnimatorParameter& p : run_.controller->parameters) run_.values.push_back(p.initial);
    run_.state.reset();
    run_.ticks = 0;
    run_.pending_entry = true;
    ++run_.changes;
}

void Animator::Update() {
    if (!load() || !enabled) return;
    // The pending entry is made before the ticks advance, so at time scale 1 and speed 1 the entry
    // state's first pose is at tick 1, not 0. A state reached by a transition below is first posed
    // at tick 0.
    if (run_.pending_entry) {
        run_.pending_entry = false;
        enter(run_.controller->entry);
    }
    run_.ticks += double{engine().time().time_scale} * speed;
    try_transitions();
    apply_pose();
}

// A parameter of another type counts as missing and is logged once. The order of type_names has to
// follow the values of Type, which index it.
std::optional<size_t> Animator::find(std::string_view name, Type type) const {
    if (!run_.controller) return std::nullopt;
    const auto index = run_.controller->find_parameter(name);
    if (index && run_.controller->parameters[*index].type == type) return index;
    static const char* const type_names[] = {"float", "bool", "trigger"};
    log_once("animator parameter " + controller.name + " " + std::string(name),
             fmt::format("animator {} has no {} parameter \"{}\" ({})", controller.name,
                         type_names[static_cast<int>(type)], name, object().path()));
    return std::nullopt;
}

void Animator::SetTrigger(const std::string& name) {
    // The event goes out before the name is looked up, so an unknown trigger is emitted too.
    engine().emit("trigger", {{"object", object().path()}, {"name", name}});
    if (auto i = find(name, Type::Trigger)) run_.values[*i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (auto i = find(name, Type::Trigger)) run_.values[*i] = 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto i = find(name, Type::Float)) run_.values[*i] = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto i = find(name, Type::Float);
    return i ? run_.values[*i] : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto i = find(name, Type::Bool)) run_.values[*i] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    auto i = find(name, Type::Bool);
    return i && run_.values[*i] != 0;
}

std::optional<float> Animator::parameter(std::string_view name) const {
    if (!run_.controller) return std::nullopt;
    const auto i = run_.controller->find_parameter(name);
    if (!i) return std::nullopt;
    return run_.values[*i];
}

// Converts the number to the parameter's own type, so 0.5 sets a bool to 1. A nonzero value for a
// trigger goes through SetTrigger and so emits its event. Returns false when there is no such
// parameter.
bool Animator::set_parameter(std::string_view name, float value) {
    if (!run_.controller) return false;
    const auto i = run_.controller->find_parameter(name);
    if (!i) return false;
    switch (run_.controller->parameters[*i].type) {
        case Type::Float:
            run_.values[*i] = value;
            break;
        case Type::Bool:
            run_.values[*i] = value != 0 ? 1 : 0;
            break;
        case Type::Trigger:
            if (value != 0)
                SetTrigger(std::string(name));
            else
                run_.values[*i] = 0;
            break;
    }
    return true;
}

void Animator::Play(const std::string& state) {
    if (!load()) return;
    const auto index = run_.controller->find_state(state);
    if (!index) {
        log_once("animator state " + controller.name + " " + state,
                 fmt::format("animator {} has no state \"{}\" ({})", controller.name, state,
                             object().path()));
        return;
    }
    // Without this, the next update would replace the played state with the entry state.
    run_.pending_entry = false;
    enter(*index);
    // A callback during enter may have moved on to another state, and then the pose is not applied
    // here.
    if (run_.state == index) apply_pose();
}

std::string Animator::state() const {
    return run_.state ? run_.controller->states[*run_.state].name : std::string();
}

double Animator::elapsed() const {
    return run_.ticks / GameTime::frames_per_second;
}

// Not clamped: 1.25 s into a state of 0.5 s gives 2.5. A state of no length reads as 1, and no
// state as 0.
float Animator::normalized_time() const {
    if (!run_.state) return 0;
    const double length = run_.controller->states[*run_.state].length;
    return length > 0 ? static_cast<float>(elapsed() / length) : 1.0f;
}

bool Animator::holds(const AnimatorCondition& c) const {
    const float v = run_.values[c.parameter];
    switch (c.test) {
        case AnimatorCondition::Test::Trigger:
            return v != 0;
        case AnimatorCondition::Test::Greater:
            return v > c.value;
        case AnimatorCondition::Test::Less:
            return v < c.value;
        case AnimatorCondition::Test::Equals:
            // Compares truth, not numbers, so a value of 1 equals any nonzero c.value.
            return (v != 0) == (c.value != 0);
    }
    return false;
}

// The exit time is a fraction of the state's length. At 60 ticks a second, 0.9 of 0.5 s falls due
// at tick 27, and the slack lets tick 27 pass even if rounding puts the product slightly above it.
// All conditions must hold as well; with none, time alone decides.
bool Animator::ready(const AnimatorTransition& t) const {
    if (t.exit_time) {
        const double length = run_.controller->states[*run_.state].length;
        const double due = *t.exit_time * length * GameTime::frames_per_second;
        if (run_.ticks < due - slack_ticks) return false;
    }
    for (const AnimatorCondition& c : t.conditions)
        if (!holds(c)) return false;
    return true;
}

void Animator::try_transitions() {
    const AnimatorController& c = *run_.controller;
    const AnimatorTransition* chosen = nullptr;
    // From any state first; such a transition restarts the current state only on a trigger,
    // or a held condition would restart it every frame.
    for (const AnimatorTransition& t : c.transitions)
        if (!chosen && !t.from && (t.to != run_.state || t.has_trigger()) && ready(t)) chosen = &t;
    for (const AnimatorTransition& t : c.transitions)
        if (!chosen && t.from == run_.state && ready(t)) chosen = &t;
    if (!chosen) return;
    // Only the chosen transition's triggers are used up; others stay set for later updates.
    // Clearing comes before enter, so a trigger set again by a callback there is kept.
    for (const AnimatorCondition& cond : chosen->conditions)
        if (cond.test == AnimatorCondition::Test::Trigger) run_.values[cond.parameter] = 0;
    enter(chosen->to);
}

void Animator::enter(size_t state) {
    // A callback that plays another state meanwhile wins; the state being left is left once.
    const uint64_t change = ++run_.changes;
    // Suppose this entry is change 7 and an OnStateExit plays another state. The nested enter
    // becomes change 8, skips the exit callbacks because leaving is set, and completes; back here
    // 7 no longer matches and this entry is given up.
    if (run_.state && !run_.leaving) {
        run_.leaving = true;
        for (const auto& b : run_.behaviours[*run_.state]) {
            b->OnStateExit(*this);
            if (run_.changes != change) break;
        }
        run_.leaving = false;
        if (run_.changes != change) return;
    }
    run_.state = state;
    run_.ticks = 0;
    const AnimatorState& s = run_.controller->states[state];
    run_.sprite = s.frames.empty() ? SpriteBinding{} : SpriteBinding::find(object());
    if (!s.frames.empty() && !run_.sprite.get())
        log_once("animator picture " + object().path(),
                 fmt::format("animator {}: {} shows no picture for the frames of {}",
                             controller.name, object().path(), s.name));
    run_.targets.clear();
    for (const AnimatorTrack& track : s.tracks) {
        Object* target = track.path.empty() ? &object() : object().Find(track.path);
        if (!target)
            log_once("animator path " + object().path() + " " + track.path,
                     fmt::format("animator {}: {} has no child \"{}\"", controller.name,
                                 object().path(), track.path));
        // Pushed even when the child was not found, so that targets and tracks share the same
        // index. apply_pose skips the empty ones.
        Run::Target bound{target, {}, {}};
        if (target && track.property == AnimatorTrack::Property::Alpha)
            bound.alpha = AlphaBinding::find(*target);
        if (target && track.property == AnimatorTrack::Property::Rotation)
            bound.rotation = FieldBinding::find(*target, "rotation", Kind::Float);
        run_.targets.push_back(std::move(bound));
    }
    // Called last, so the behaviours already see the new state at tick 0 with its targets bound.
    for (const auto& b : run_.behaviours[state]) {
        b->OnStateEnter(*this);
        if (run_.changes != change) return;
    }
}

void Animator::apply_pose() {
    if (!run_.state) return;
    const uint64_t change = run_.changes;
    const AnimatorState& s = run_.controller->states[*run_.state];
    const double t = s.pose_time(elapsed());
    if (!s.frames.empty())
        if (Sprite* picture = run_.sprite.get()) *picture = s.frames[s.frame_at(t)];
    // Switching an object on or off runs its callbacks, which may change the state.
    for (size_t i = 0; i < s.tracks.size() && run_.changes == change; ++i) {
        Object* o = run_.targets[i].object.get();
        if (!o) continue;
        const Vec3 v = s.tracks[i].sample(t);
        switch (s.tracks[i].property) {
            case AnimatorTrack::Property::LocalPosition:
                o->localPosition = v;
                break;
            case AnimatorTrack::Property::LocalScale:
                o->localScale = v;
                break;
            case AnimatorTrack::Property::Alpha:
                if (float* alpha = run_.targets[i].alpha.get()) *alpha = v.x;
                break;
            case AnimatorTrack::Property::Active:
                o->SetActive(v.x != 0);
                break;
            case AnimatorTrack::Property::Rotation:
                // The cast relies on enter having looked the field up as Kind::Float.
                if (void* at = run_.targets[i].rotation.address()) *static_cast<float*>(at) = v.x;
                break;
        }
    }
}

}  // namespace eng
