/*
 * Turns a C++ type into a TypeDesc at compile time, with lambdas through which untyped code reads
 * and writes its values. type_of<T> returns T's own static_type() where it has one; otherwise it
 * builds a description with make_desc, which calls type_of again for element types. ENG_DESCRIBE
 * defines static_type(): its first call runs build_type, which hands a TypeBuilder to the macro's
 * body and then registers the result. The macro's namespace-scope reference makes that call at
 * start-up. Values travel as void*, so an owner pointer must have been made from a Component* for
 * components and from the record itself for records.
 */
#pragma once
// Turning C++ types into TypeDescs. Leaves, arrays, references and asset names are
// described here once; records and components describe themselves with the macros at
// the end of this file.

#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/assets_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/type.hpp"

namespace eng {

class Component;
class Object;

// Declared ahead because make_desc and type_of call each other: a vector<vector<int>> asks for
// vector<int>, which asks for int.
template <class T>
const TypeDesc& type_of();

namespace detail {

template <class T>
struct is_std_vector : std::false_type {};
template <class T, class A>
struct is_std_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_std_array : std::false_type {};
template <class T, size_t N>
struct is_std_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_ref : std::false_type {};
template <class T>
struct is_ref<Ref<T>> : std::true_type {
    using target = T;
};

// Satisfied by types that carry their own description, as ENG_COMPONENT and ENG_RECORD declare it.
// The return type must match exactly; a static_type() that returns by value does not count.
template <class T>
concept Described = requires {
    { T::static_type() } -> std::same_as<const TypeDesc&>;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    enum_names(e);
};

TypeDesc make_leaf(std::string name, Kind kind);

// Picks the branch by exact type, so an integer such as int16_t or uint32_t matches none and ends
// at the static_assert. Branches not taken are discarded at compile time, which lets each use
// members that only its own T has.
template <class T>
TypeDesc make_desc() {
    if constexpr (std::is_same_v<T, bool>)
        return make_leaf("bool", Kind::Bool);
    else if constexpr (std::is_same_v<T, int32_t>)
        return make_leaf("int", Kind::Int32);
    else if constexpr (std::is_same_v<T, int64_t>)
        return make_leaf("long", Kind::Int64);
    else if constexpr (std::is_same_v<T, float>)
        return make_leaf("float", Kind::Float);
    else if constexpr (std::is_same_v<T, double>)
        return make_leaf("double", Kind::Double);
    else if constexpr (std::is_same_v<T, std::string>)
        return make_leaf("string", Kind::String);
    else if constexpr (std::is_same_v<T, Vec2>)
        return make_leaf("Vector2", Kind::Vec2);
    else if constexpr (std::is_same_v<T, Vec3>)
        return make_leaf("Vector3", Kind::Vec3);
    else if constexpr (std::is_same_v<T, Color>)
        return make_leaf("Color", Kind::Color);
    else if constexpr (std::is_same_v<T, json>)
        return make_leaf("json", Kind::Json);
    else if constexpr (AssetName<T>) {
        TypeDesc d = make_leaf(T::kind, Kind::Asset);
        d.asset_kind = T::kind;
        return d;
    } else if constexpr (DescribedEnum<T>) {
        TypeDesc d = make_leaf("enum", Kind::Enum);
        d.enumerators = enum_names(T{});
        d.enum_get = [](const void* v) { return static_cast<int>(*static_cast<const T*>(v)); };
        d.enum_set = [](void* v, int i) { *static_cast<T*>(v) = static_cast<T>(i); };
        return d;
    } else if constexpr (is_std_vector<T>::value) {
        using E = typename T::value_type;
        TypeDesc d = make_leaf("list", Kind::Array);
        d.element = &type_of<E>();
        d.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
        // The element's address goes stale when `resize` moves the storage. A vector<bool> does
        // not compile here, as its elements have no address.
        d.at = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
        d.resize = [](void* v, size_t n) { static_cast<T*>(v)->resize(n); };
        return d;
    } else if constexpr (is_std_array<T>::value) {
        using E = typename T::value_type;
        TypeDesc d = make_leaf("array", Kind::Array);
        d.element = &type_of<E>();
        // The length is part of the type. `resize` stays unset, and from_json takes that as the
        // sign that the JSON must have exactly this many elements.
        d.size = [](const void*) { return std::tuple_size_v<T>; };
        d.at = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
        return d;
    } else if constexpr (is_ref<T>::value) {
        using Target = typename is_ref<T>::target;
        if constexpr (std::is_same_v<Target, Object>) {
            TypeDesc d = make_leaf("Object", Kind::ObjectRef);
            d.ref_get = [](const void* v) -> void* { return static_cast<const T*>(v)->get(); };
            d.ref_set = [](void* v, void* target) {
                *static_cast<T*>(v) = T(static_cast<Object*>(target));
            };
            return d;
        } else {
            TypeDesc d = make_leaf(Target::static_type().name, Kind::ComponentRef);
            d.target = &Target::static_type();
            // Goes through Component* so that every component reference yields the same pointer
            // type. The cast may shift the address when Target has several bases, which is why
            // ref_set undoes it in the same two steps.
            d.ref_get = [](const void* v) -> void* {
                return static_cast<Component*>(static_cast<const T*>(v)->get());
            };
            d.ref_set = [](void* v, void* target) {
                *static_cast<T*>(v) = T(static_cast<Target*>(static_cast<Component*>(target)));
            };
            return d;
        }
    } else {
        // type_of answers for Described types itself, so a type that gets this far has no
        // description and the build stops here.
        static_assert(Described<T>, "this type has no description");
        return {};
    }
}

}  // namespace detail

/// The description of T (built on first use, never copied).
template <class T>
const TypeDesc& type_of() {
    if constexpr (detail::Described<T>) {
        return T::static_type();
    } else {
        static const TypeDesc desc = detail::make_desc<T>();
        return desc;
    }
}

/// Fills in a record's or component's description.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDesc& desc) : desc_(desc) {}

    template <class M>
    TypeBuilder& field(std::string name, M T::*member) {
        desc_.fields.push_back({std::move(name), &type_of<M>(),
                                [member](void* o) -> void* { return &(self(o)->*member); }});
        return *this;
    }

    template <class R, class... A>
    TypeBuilder& op(std::string name, R (T::*fn)(A...)) {
        add_op<R, A...>(std::move(name), [fn](T* s, auto&&... a) { return (s->*fn)(a...); });
        return *this;
    }
    template <class R, class... A>
    TypeBuilder& op(std::string name, R (T::*fn)(A...) const) {
        add_op<R, A...>(std::move(name), [fn](T* s, auto&&... a) { return (s->*fn)(a...); });
        return *this;
    }
    /// An operation that needs no instance (a static member of a stateless type).
    template <class R, class... A>
    TypeBuilder& op(std::string name, R (*fn)(A...)) {
        add_op<R, A...>(std::move(name), [fn](T*, auto&&... a) { return fn(a...); });
        return *this;
    }

    /// The record's rule over several fields (see TypeDesc::validate).
    TypeBuilder& validate(std::function<void(T&, const Resolver&)> rule) {
        // Casts the untyped owner back before the rule sees it. from_json calls this last, so
        // fields that the JSON left out hold their earlier values.
        desc_.validate = [rule = std::move(rule)](void* v, const Resolver& resolver) {
            rule(*self(v), resolver);
        };
        return *this;
    }

    /// Components' descriptions receive `Component*` as the owner pointer; records their own.
    static T* self(void* o) {
        // Two steps, because a void* must go back to the type it was made from before the
        // Component* can be adjusted to point at T.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(o));
        else
            return static_cast<T*>(o);
    }

private:
    // Wraps `call` in one untyped function: check the count, convert the JSON into typed values,
    // call, convert the result back. A ValueError from the first two steps leaves the instance
    // untouched, since the call has not begun.
    template <class R, class... A, class Call>
    void add_op(std::string name, Call call) {
        OpDesc op;
        op.name = std::move(name);
        // A parameter declared as const std::string& decays to std::string, the type that has a
        // description and can be stored in the tuple.
        op.params = {&type_of<std::decay_t<A>>()...};
        op.invoke = [call, op_name = op.name](void* o, const json& args,
                                              const Resolver& resolver) -> json {
            constexpr size_t n = sizeof...(A);
            if (!args.is_array() || args.size() != n)
                throw ValueError(op_name + " takes " + std::to_string(n) + " argument(s)");
            std::tuple<std::decay_t<A>...> values;
            convert_args(values, args, resolver, std::index_sequence_for<A...>{});
            if constexpr (std::is_void_v<R>) {
                std::apply([&](auto&... v) { call(self(o), v...); }, values);
                return nullptr;
            } else {
                // The lambda returns by value, so an operation that returns a reference has its
                // result copied before to_json takes the address.
                auto result = std::apply([&](auto&... v) { return call(self(o), v...); }, values);
                return to_json(type_of<std::decay_t<R>>(), &result);
            }
        };
        desc_.ops.push_back(std::move(op));
    }

    // The comma fold converts the arguments from left to right, and the first ValueError ends it.
    // For two parameters it expands to a call on args[0] and then one on args[1].
    template <class Tuple, size_t... I>
    static void convert_args(Tuple& values, const json& args, const Resolver& resolver,
                             std::index_sequence<I...>) {
        (from_json(type_of<std::tuple_element_t<I, Tuple>>(), &std::get<I>(values), args[I],
                   resolver),
         ...);
    }

    TypeDesc& desc_;
};

namespace detail {

/// Fills `desc`, once: the caller checks `built`. A description may mention its own type (a
/// field referring to the same component type), so the object exists before it is filled and
/// the guard is a plain flag, set first.
template <class T>
void build_type(TypeDesc& desc, bool& built, const char* name, const TypeDesc* (*base)(),
                void (*describe)(TypeBuilder<T>&)) {
    built = true;
    // The name is set before `describe` runs, because a field of type Ref<T> copies it into its
    // own description while T is still being filled.
    desc.name = name;
    desc.kind = Kind::Struct;
    // Asking for the base builds and registers it first if need be; lookups later follow this
    // pointer from derived to base.
    desc.base = base();
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            desc.create = [] { return std::unique_ptr<Component>(new T()); };
            // The cast is unchecked: `c` must really be a T. Types that cannot be
            // default-constructed, abstract ones included, get neither function.
            desc.clone = [](const Component& c) {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
            };
        }
    }
    TypeBuilder<T> builder(desc);
    describe(builder);
    TypeRegistry::instance().add(desc);
}

}  // namespace detail
}  // namespace eng

/// In a component class: declares its description.
#define ENG_COMPONENT(T)                           \
public:                                            \
    static const ::eng::TypeDesc& static_type();   \
    const ::eng::TypeDesc& type() const override { \
        return static_type();                      \
    }

/// In a plain record struct (a table row): declares its description.
#define ENG_RECORD(T) static const ::eng::TypeDesc& static_type();

/// In a .cpp, inside T's namespace: defines T's description; the body that follows
/// receives `t`, a TypeBuilder<T>. BASE is the described base (eng::Component for a
/// direct component) or `void` for a record.
#define ENG_DESCRIBE(T, BASE)                                                              \
    static void eng_describe_##T(::eng::TypeBuilder<T>& t);                                \
    const ::eng::TypeDesc& T::static_type() {                                              \
        static ::eng::TypeDesc desc;                                                       \
        static bool built = false;                                                         \
        /* The base is asked for only once: every lookup by type lands here. */            \
        if (!built)                                                                        \
            ::eng::detail::build_type<T>(desc, built, #T, &::eng::detail::base_desc<BASE>, \
                                         &eng_describe_##T);                               \
        return desc;                                                                       \
    }                                                                                      \
    [[maybe_unused]] static const ::eng::TypeDesc& eng_registered_##T = T::static_type();  \
    static void eng_describe_##T([[maybe_unused]] ::eng::TypeBuilder<T>& t)

namespace eng::detail {
// `void` gives null, which ends every walk along `base`.
template <class B>
const TypeDesc* base_desc() {
    if constexpr (std::is_void_v<B>)
        return nullptr;
    else
        return &B::static_type();
}
}  // namespace eng::detail
