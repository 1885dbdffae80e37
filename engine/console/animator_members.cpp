// An animator's parameters as console members: `Animator.<parameter>` reads and sets any
// of them as a number (bools and triggers as 0 or 1).

#include "engine/anim/animator.hpp"
#include "engine/console/console_registry.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

namespace {

// The cast relies on being registered for Animator's type only. An unknown name yields no member.
// The lambdas copy the name, since the view may not outlive this call, but refer to the animator
// itself, so the member must not be used after the component is gone.
std::optional<ConsoleMember> parameter_of(Component& component, std::string_view name) {
    auto& animator = static_cast<Animator&>(component);
    if (!animator.parameter(name)) return std::nullopt;
    const std::string key(name);
    return ConsoleMember{[&animator, key] { return nlohmann::json(*animator.parameter(key)); },
                         [&animator, key](const nlohmann::json& value) {
                             float number = 0;
                             if (value.is_boolean())
                                 number = value.get<bool>() ? 1.0f : 0.0f;
                             else if (value.is_number())
                                 number = float_from_json(value);
                             else
                                 throw ValueError("expected a number or a boolean");
                             animator.set_parameter(key, number);
                         }};
}

// Initialising this constant runs the registration at program start; its value is not used.
[[maybe_unused]] const bool registered = [] {
    ConsoleRegistry::instance().add_members(Animator::static_type(), &parameter_of);
    return true;
}();

}  // namespace

}  // namespace eng
