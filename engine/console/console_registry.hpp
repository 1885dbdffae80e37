#pragma once
// What the game adds to the console's paths: named roots (the settings singleton
// `singletone`) and members that a component type offers beyond its described fields (an
// animator's parameters). Registered once, usually from a static initialiser next to the
// type, and shared by every console.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Component;
struct TypeDesc;

/// A value that is read and written through functions; `write` is empty when read-only.
struct ConsoleMember {
    std::function<nlohmann::json()> read;
    std::function<void(const nlohmann::json&)> write;
};

/// The member called `name` of `component`, or nothing when it has none.
using MemberLookup =
    std::function<std::optional<ConsoleMember>(Component& component, std::string_view name)>;

/// A root path name: the value's description and where it is now (null: not available).
struct ConsoleRoot {
    const TypeDesc* type = nullptr;
    std::function<void*()> get;
};

class ConsoleRegistry {
public:
    static ConsoleRegistry& instance();

    /// `name` at the start of a path names the value `get` returns (a record, or a Component*
    /// when `type` is a component type). Replaces an earlier root of that name.
    void add_root(const std::string& name, const TypeDesc& type, std::function<void*()> get);
    const ConsoleRoot* root(std::string_view name) const;

    /// Components of `type` (and of types derived from it) also offer the members `lookup` finds.
    void add_members(const TypeDesc& type, MemberLookup lookup);
    std::optional<ConsoleMember> member(Component& component, std::string_view name) const;

private:
    std::vector<std::pair<std::string, ConsoleRoot>> roots_;
    std::vector<std::pair<const TypeDesc*, MemberLookup>> members_;
};

}  // namespace eng
