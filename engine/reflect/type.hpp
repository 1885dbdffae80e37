#pragma once
// One description per type: its fields and operations by their game names. The scene
// loader, button bindings, the console and any inspector all read this description, so
// no other list of names exists.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using json = nlohmann::json;
class Component;
class Object;
struct TypeDesc;

enum class Kind {
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Color,
    Enum,
    Struct,
    Array,
    ObjectRef,
    ComponentRef,
    Asset,
    Json,  ///< a free-form JSON value kept as it is (constant arguments)
};

/// What a reference or asset name in a value turns into; the scene loader and the console
/// each supply one. Every lookup failure throws ValueError with a message naming the value.
class Resolver {
public:
    virtual ~Resolver() = default;
    /// The object at `path` (absolute "/a/b", or relative to the resolver's base), or null.
    virtual Object* find_object(std::string_view path) const = 0;
    /// Whether an asset of `kind` ("picture", "sound", "animator", ...) named `name` exists.
    virtual bool has_asset(std::string_view kind, std::string_view name) const = 0;
};

/// A value could not be read or converted; the message says why.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FieldDesc {
    std::string name;
    const TypeDesc* type = nullptr;
    std::function<void*(void* owner)> address;
};

struct OpDesc {
    std::string name;
    std::vector<const TypeDesc*> params;
    /// Converts the arguments, calls the operation and returns its result (null when void).
    std::function<json(void* self, const json& args, const Resolver&)> invoke;
};

struct TypeDesc {
    std::string name;
    Kind kind = Kind::Struct;

    // Struct: fields and operations; components also have a factory.
    const TypeDesc* base = nullptr;
    std::vector<FieldDesc> fields;
    std::vector<OpDesc> ops;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;

    // Array: element type; `resize` is null for fixed-size arrays.
    const TypeDesc* element = nullptr;
    std::function<size_t(const void*)> size;
    std::function<void*(void*, size_t)> at;
    std::function<void(void*, size_t)> resize;

    // Enum: the enumerators by name.
    std::vector<std::pair<std::string, int>> enumerators;
    std::function<int(const void*)> enum_get;
    std::function<void(void*, int)> enum_set;

    // ObjectRef / ComponentRef: the referenced component type, and type-erased access to the
    // target (an Object* or a Component*). Asset: the asset kind.
    const TypeDesc* target = nullptr;
    std::function<void*(const void*)> ref_get;
    std::function<void(void*, void*)> ref_set;
    std::string asset_kind;

    // Record: a rule over several fields, run after a JSON object was assigned to it; it
    // throws ValueError, and may settle a field that depends on the others.
    std::function<void(void* value, const Resolver&)> validate;

    const FieldDesc* find_field(std::string_view field) const;
    const OpDesc* find_op(std::string_view op) const;
    bool is_a(const TypeDesc& other) const {
        for (const TypeDesc* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
};

/// Every struct and component type that was described, by name.
class TypeRegistry {
public:
    static TypeRegistry& instance();
    void add(const TypeDesc& type);
    const TypeDesc* find(std::string_view name) const;
    std::vector<const TypeDesc*> all() const;

private:
    std::vector<const TypeDesc*> types_;
};

/// Generic conversion between a described value and JSON.
json to_json(const TypeDesc& type, const void* value);
/// Assigns `j` to the value, converting to its type; throws ValueError when it cannot.
/// A JSON object assigned to a struct sets only the fields it names.
void from_json(const TypeDesc& type, void* value, const json& j, const Resolver& resolver);
/// `j` as a float; throws ValueError unless it is a number that a float holds (finite).
float float_from_json(const json& j);

}  // namespace eng
