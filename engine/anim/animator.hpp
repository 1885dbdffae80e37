#pragma once
// Plays an animator controller (data/animators/<controller>.json) on its object: the current
// state's frames on the object's picture, its tracks on positions, scales, alphas and active
// flags, and the transitions that parameters, triggers and exit times allow.
//
// It advances in its Update, on game time times `speed`. The state is entered at its first
// Update after each activation, with every parameter at its starting value; at most one
// transition fires per Update, and the new state's pose is set at once. A state's tracks own
// their properties while it plays: code setting the same values is overwritten.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/field_binding.hpp"
#include "engine/anim/state_behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

class Animator : public Component {
    ENG_COMPONENT(Animator)
public:
    AnimatorControllerName controller;
    float speed = 1;
    /// Off: the animator holds still (time, transitions and pose); parameters may still be set.
    bool enabled = true;

    /// Sets a trigger until a transition uses it; every call is traced.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    /// Leaves the current state for `state`, from its start.
    void Play(const std::string& state);

    /// The current state's name; empty before the first Update or without a controller.
    std::string state() const;
    /// Lengths played of the current state (past 1 when it loops).
    float normalized_time() const;
    /// Any parameter as a number (bools and triggers 0 or 1); none when there is no such one.
    std::optional<float> parameter(std::string_view name) const;
    /// Sets any parameter from a number (non-zero sets a bool or a trigger); false when unknown.
    bool set_parameter(std::string_view name, float value);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    /// What a copy (a template instance) does not share: it starts afresh.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        std::shared_ptr<const AnimatorController> controller;
        std::string loaded;  ///< the controller name `controller` was loaded for
        std::vector<float> values;
        std::optional<size_t> state;
        double ticks = 0;  ///< game ticks played of the state, times the speed
        bool pending_entry = true;
        uint64_t changes = 0;  ///< counts state changes, to notice one made by a callback
        bool leaving = false;  ///< exit callbacks are running
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
        // Where the current state's pose goes.
        SpriteBinding sprite;
        struct Target {
            Ref<Object> object;
            AlphaBinding alpha;
            FieldBinding rotation;  ///< a rotation track's: the picture's `rotation`
        };
        std::vector<Target> targets;  ///< one per track
    };

    bool load();
    void restart();
    std::optional<size_t> find(std::string_view name, AnimatorParameter::Type type) const;
    double elapsed() const;
    bool holds(const AnimatorCondition& c) const;
    void try_transitions();
    bool ready(const AnimatorTransition& t) const;
    void enter(size_t state);
    void apply_pose();

    Run run_;
};

}  // namespace eng
