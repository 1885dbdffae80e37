/*
 * Converts values to and from JSON by following their TypeDesc, and keeps the registry of
 * described types. to_json and from_json switch on the kind: leaves are handled in place, while
 * arrays and structs call back into the same function for each element or field. Reading is
 * strict: a value of the wrong shape, an unknown key or a name the Resolver cannot find throws a
 * ValueError, and each enclosing level puts its key or index in front of the message. from_json
 * writes straight into the target, so an error midway leaves the parts read before it changed.
 */
#include "engine/reflect/type.hpp"

#include <cmath>
#include <limits>

#include "engine/core/object.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

// The most derived type is searched first, so a field there hides one of the same name in a base.
const FieldDesc* TypeDesc::find_field(std::string_view field) const {
    for (const TypeDesc* t = this; t; t = t->base)
        for (const FieldDesc& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OpDesc* TypeDesc::find_op(std::string_view op) const {
    for (const TypeDesc* t = this; t; t = t->base)
        for (const OpDesc& o : t->ops)
            if (o.name == op) return &o;
    return nullptr;
}

// A function-local static, because descriptions register themselves from other files' static
// initialisers, which may run before a namespace-scope registry would exist.
TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

// Keeps only the address, so `type` must outlive the registry's use; the statics in ENG_DESCRIBE
// do.
void TypeRegistry::add(const TypeDesc& type) {
    types_.push_back(&type);
}

// ENG_DESCRIBE gives names without a namespace, so two types can share one; the first registered
// is returned.
const TypeDesc* TypeRegistry::find(std::string_view name) const {
    for (const TypeDesc* t : types_)
        if (t->name == name) return t;
    return nullptr;
}

std::vector<const TypeDesc*> TypeRegistry::all() const {
    return types_;
}

TypeDesc detail::make_leaf(std::string name, Kind kind) {
    TypeDesc d;
    d.name = std::move(name);
    d.kind = kind;
    return d;
}

namespace {

// Up to 2^53 = 9007199254740992 a double holds every whole number; 2^53 + 1 would already be
// rounded by a reader that keeps numbers as doubles.
constexpr int64_t max_exact_double = int64_t{1} << 53;

json object_ref_json(const Object* o) {
    if (!o) return nullptr;
    return {{"object", o->path()}};
}

template <class T>
const T& as(const void* v) {
    return *static_cast<const T*>(v);
}
template <class T>
T& as(void* v) {
    return *static_cast<T*>(v);
}

std::string kind_word(const json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "an array";
    return "an object";
}

[[noreturn]] void wrong(const TypeDesc& type, const json& j) {
    throw ValueError("expected " + type.name + ", got " + kind_word(j));
}

int64_t read_integer(const TypeDesc& type, const json& j, int64_t lo, int64_t hi) {
    int64_t v = 0;
    // Tested first because the JSON library also reports unsigned numbers as integers, and reading
    // one above the signed maximum as int64_t would wrap to a negative.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int64_t>::max()))
            throw ValueError("number out of range for " + type.name);
        v = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 passes and 2.5 does not. The limit lies just under 2^63, about 9.22e18, so the cast
        // below cannot overflow; NaN fails the first test and infinity the second.
        if (d != std::floor(d) || std::abs(d) > 9.2e18) throw ValueError("expected a whole number");
        v = static_cast<int64_t>(d);
    } else if (j.is_string() && type.kind == Kind::Int64) {
        // Large 64-bit values travel as digit strings.
        const std::string& s = j.get_ref<const std::string&>();
        size_t used = 0;
        try {
            // stoll stops at the first character it cannot use: "12ab" sets `used` to 2, which
            // differs from the length 4 and is refused below. It throws when there are no digits
            // or the value overflows.
            v = std::stoll(s, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != s.size()) throw ValueError("expected digits, got \"" + s + "\"");
    } else {
        wrong(type, j);
    }
    if (v < lo || v > hi) throw ValueError("number out of range for " + type.name);
    return v;
}

double read_double(const TypeDesc& type, const json& j) {
    if (!j.is_number()) wrong(type, j);
    const double d = j.get<double>();
    if (!std::isfinite(d)) throw ValueError("number out of range for " + type.name);
    return d;
}

/// Refused rather than rounded to infinity: an infinite field would be saved as "inf".
float read_float(const TypeDesc& type, const json& j) {
    const double d = read_double(type, j);
    if (std::abs(d) > double(std::numeric_limits<float>::max()))
        throw ValueError("number out of range for " + type.name);
    return static_cast<float>(d);
}

}  // namespace

float float_from_json(const json& j) {
    return read_float(type_of<float>(), j);
}

namespace {

std::vector<float> read_floats(const TypeDesc& type, const json& j, size_t min, size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max) wrong(type, j);
    std::vector<float> out;
    for (const auto& e : j) {
        if (!e.is_number()) wrong(type, j);
        out.push_back(read_float(type, e));
    }
    return out;
}

// Takes the path as plain text or in the {"object": path} form that to_json writes. An unknown
// path throws, so the result is never null.
Object* read_object(const json& j, const Resolver& resolver) {
    std::string path;
    if (j.is_string())
        path = j.get<std::string>();
    else if (j.is_object() && j.contains("object") && j["object"].is_string())
        path = j["object"].get<std::string>();
    else
        throw ValueError("expected an object path, got " + kind_word(j));
    Object* o = resolver.find_object(path);
    if (!o) throw ValueError("no object at \"" + path + "\"");
    return o;
}

}  // namespace

json to_json(const TypeDesc& type, const void* v) {
    switch (type.kind) {
        case Kind::Bool:
            return as<bool>(v);
        case Kind::Int32:
            return as<int32_t>(v);
        case Kind::Int64: {
            const int64_t x = as<int64_t>(v);
            // 9007199254740993 goes out as the text "9007199254740993"; read_integer takes such
            // text back for this kind only.
            if (x > max_exact_double || x < -max_exact_double) return std::to_string(x);
            return x;
        }
        case Kind::Float:
            return as<float>(v);
        case Kind::Double:
            return as<double>(v);
        case Kind::String:
            return as<std::string>(v);
        case Kind::Vec2:
            return {as<Vec2>(v).x, as<Vec2>(v).y};
        case Kind::Vec3:
            return {as<Vec3>(v).x, as<Vec3>(v).y, as<Vec3>(v).z};
        case Kind::Color: {
            const Color& c = as<Color>(v);
            return {c.r, c.g, c.b, c.a};
        }
        case Kind::Enum: {
            // A value without a name is written as its number; from_json refuses it on the way
            // back, as it accepts only listed values.
            const int i = type.enum_get(v);
            for (const auto& [name, value] : type.enumerators)
                if (value == i) return name;
            return i;
        }
        case Kind::Asset:
            return as<Sprite>(v).name;  // every asset name has the same layout
        case Kind::Json:
            return as<json>(v);
        case Kind::ObjectRef:
            return object_ref_json(static_cast<Object*>(type.ref_get(v)));
        case Kind::ComponentRef: {
            // Only the owning object's path is written; from_json finds the component again by the
            // reference's target type.
            auto* c = static_cast<Component*>(type.ref_get(v));
            return c ? object_ref_json(&c->object()) : json(nullptr);
        }
        case Kind::Array: {
            json list = json::array();
            void* mut = const_cast<void*>(v);
            for (size_t i = 0, n = type.size(v); i < n; ++i)
                list.push_back(to_json(*type.element, type.at(mut, i)));
            return list;
        }
        case Kind::Struct: {
            json obj = json::object();
            void* mut = const_cast<void*>(v);
            for (const TypeDesc* t = &type; t; t = t->base)
                for (const FieldDesc& f : t->fields) obj[f.name] = to_json(*f.type, f.address(mut));
            return obj;
        }
    }
    return nullptr;
}

void from_json(const TypeDesc& type, void* v, const json& j, const Resolver& resolver) {
    switch (type.kind) {
        case Kind::Bool:
            // The integers 0 and 1 count as false and true; 1.0 is held as a float and refused.
            if (j.is_boolean())
                as<bool>(v) = j.get<bool>();
            else if (j.is_number_integer() && (j == 0 || j == 1))
                as<bool>(v) = j.get<int>() == 1;
            else
                wrong(type, j);
            return;
        case Kind::Int32:
            as<int32_t>(v) = static_cast<int32_t>(read_integer(
                type, j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
            return;
        case Kind::Int64:
            as<int64_t>(v) = read_integer(type, j, std::numeric_limits<int64_t>::min(),
                                          std::numeric_limits<int64_t>::max());
            return;
        case Kind::Float:
            as<float>(v) = read_float(type, j);
            return;
        case Kind::Double:
            as<double>(v) = read_double(type, j);
            return;
        case Kind::String:
            if (!j.is_string()) wrong(type, j);
            as<std::string>(v) = j.get<std::string>();
            return;
        case Kind::Vec2: {
            auto f = read_floats(type, j, 2, 2);
            as<Vec2>(v) = {f[0], f[1]};
            return;
        }
        case Kind::Vec3: {
            // Two numbers are enough: [1, 2] gives z = 0.
            auto f = read_floats(type, j, 2, 3);
            as<Vec3>(v) = {f[0], f[1], f.size() > 2 ? f[2] : 0};
            return;
        }
        case Kind::Color: {
            // Alpha defaults to 1: [1, 0, 0] becomes 1, 0, 0, 1.
            auto f = read_floats(type, j, 3, 4);
            as<Color>(v) = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1};
            return;
        }
        case Kind::Enum: {
            if (j.is_string()) {
                for (const auto& [name, value] : type.enumerators)
                    if (name == j.get<std::string>()) return type.enum_set(v, value);
                throw ValueError("unknown value \"" + j.get<std::string>() + "\"");
            }
            if (j.is_number_integer()) {
                // Compared as 64 bits: a number that only wraps onto an enumerator is none.
                const bool fits =
                    !j.is_number_unsigned() ||
                    j.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max());
                // An unsigned 18446744073709551615 would read as -1 in 64 bits and match an
                // enumerator of that value; `fits` rules it out. 4294967297 would become 1 in 32
                // bits, but is compared whole and matches nothing.
                for (const auto& [name, value] : type.enumerators)
                    if (fits && int64_t(value) == j.get<int64_t>()) return type.enum_set(v, value);
                throw ValueError("value " + j.dump() + " out of range");
            }
            // Does not return, so control cannot run on into the next case.
            wrong(type, j);
        }
        case Kind::Asset: {
            if (!j.is_string()) wrong(type, j);
            const std::string name = j.get<std::string>();
            // The empty name means no asset and is stored without a lookup.
            if (!name.empty() && !resolver.has_asset(type.asset_kind, name))
                throw ValueError("no " + type.asset_kind + " named \"" + name + "\"");
            as<Sprite>(v).name = name;
            return;
        }
        case Kind::Json:
            as<json>(v) = j;
            return;
        case Kind::ObjectRef:
            type.ref_set(v, j.is_null() ? nullptr : read_object(j, resolver));
            return;
        case Kind::ComponentRef: {
            if (j.is_null()) return type.ref_set(v, nullptr);
            Object* o = read_object(j, resolver);
            Component* c = o->GetComponent(*type.target);
            if (!c) throw ValueError(o->path() + " has no " + type.target->name);
            type.ref_set(v, c);
            return;
        }
        case Kind::Array: {
            if (!j.is_array()) wrong(type, j);
            // A list takes the JSON's length; a fixed array, which has no `resize`, must match it
            // exactly. Existing list elements are kept and overwritten in place, so a record
            // element keeps the fields its JSON omits.
            if (type.resize)
                type.resize(v, j.size());
            else if (j.size() != type.size(v))
                throw ValueError("expected " + std::to_string(type.size(v)) + " elements, got " +
                                 std::to_string(j.size()));
            for (size_t i = 0; i < j.size(); ++i) {
                // Each level adds its place to the message: a text at index 2 of an int list in
                // field `hp` ends as "hp: [2]: expected int, got a text".
                try {
                    from_json(*type.element, type.at(v, i), j[i], resolver);
                } catch (const ValueError& e) {
                    throw ValueError("[" + std::to_string(i) + "]: " + e.what());
                }
            }
            return;
        }
        case Kind::Struct: {
            if (!j.is_object()) wrong(type, j);
            // Driven by the JSON's keys, not by the type's fields, so a field without a key keeps
            // its value.
            for (const auto& [key, value] : j.items()) {
                const FieldDesc* f = type.find_field(key);
                if (!f) throw ValueError(type.name + " has no field \"" + key + "\"");
                try {
                    from_json(*f->type, f->address(v), value, resolver);
                } catch (const ValueError& e) {
                    throw ValueError(key + ": " + e.what());
                }
            }
            // The rule of the type itself runs, after its fields are set; the rules of its bases
            // do not.
            if (type.validate) type.validate(v, resolver);
            return;
        }
    }
}

}  // namespace eng
