#pragma once
// The console's paths: a root (a registered name such as `singletone`, "/" and a scene
// object's path, or a component type that occurs once in the running scene), then `.name`
// and `[i]` steps through objects, components and the reflected descriptions of values.
// A step through a reference goes on at the referenced object or component.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/console/console_registry.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

class Engine;
class Object;
class Component;

/// What a path names.
struct Place {
    enum class Kind { Object, Component, Value, Member };
    Kind kind = Kind::Value;
    Object* object = nullptr;        // Object
    Component* component = nullptr;  // Component
    const TypeDesc* type = nullptr;  // Value: its description and address
    void* address = nullptr;
    ConsoleMember member;    // Member
    std::string_view where;  // the path up to here, for messages (a view into the path)
};

/// References in assigned values and arguments: objects by path, assets by name.
class ConsoleResolver final : public Resolver {
public:
    explicit ConsoleResolver(Engine& engine) : engine_(engine) {}
    Object* find_object(std::string_view path) const override;
    bool has_asset(std::string_view kind, std::string_view name) const override;

private:
    Engine& engine_;
};

class Paths {
public:
    /// Longer paths are refused.
    static constexpr size_t max_length = 4096;

    explicit Paths(Engine& engine) : engine_(engine), resolver_(engine) {}

    /// Throws RequestError naming the step that does not resolve. In time linear in the
    /// path's length; the place refers to `path`'s text, which must outlive it.
    Place resolve(std::string_view path) const;
    nlohmann::json read(const Place& place) const;
    /// Converts `value` to the place's type and assigns it; on failure nothing changes.
    void write(const Place& place, const nlohmann::json& value) const;
    /// Calls the operation named by the last step with `args`; null for a void operation.
    nlohmann::json call(std::string_view path, const nlohmann::json& args) const;

    const Resolver& resolver() const { return resolver_; }

private:
    Place root(std::string_view path, std::string_view& rest) const;
    /// `where`: the path up to and with this step.
    Place step(const Place& at, std::string_view name, std::string_view where) const;
    Place index(const Place& at, size_t i, std::string_view where) const;

    Engine& engine_;
    ConsoleResolver resolver_;
};

}  // namespace eng
