/*
 * Turns a text path into a Place (an object, component, value or member) and reads, writes or
 * calls what it names. resolve() lets root() find the start, then applies step() for each ".name"
 * and index() for each "[digits]". read() and write() take the resulting Place, while call()
 * splits off the operation and resolves the rest itself. A Place borrows addresses in the live
 * game, so it is to be used before the game runs on. Path problems are thrown as RequestError, and
 * a ValueError from a refused value is turned into one.
 */
#include "engine/console/paths.hpp"

#include <cmath>

#include "engine/console/request_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {

using json = nlohmann::json;

Object* ConsoleResolver::find_object(std::string_view path) const {
    Scene* scene = engine_.scene();
    return scene ? scene->Find(path) : nullptr;
}

bool ConsoleResolver::has_asset(std::string_view kind, std::string_view name) const {
    return engine_.assets().has(kind, name);
}

namespace {

// Marked noreturn because functions with a result, such as step(), end in it without a return
// statement.
[[noreturn]] void fail(std::string_view where, const std::string& problem) {
    throw RequestError(std::string(where) + ": " + problem);
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

Place object_place(Object& o, std::string_view where) {
    Place p;
    p.kind = Place::Kind::Object;
    p.object = &o;
    p.where = where;
    return p;
}

Place component_place(Component& c, std::string_view where) {
    Place p;
    p.kind = Place::Kind::Component;
    p.component = &c;
    p.where = where;
    return p;
}

// The type must describe exactly what lies at the address, since later reads and writes rely on
// this pair alone.
Place value_place(const TypeDesc& type, void* address, std::string_view where) {
    Place p;
    p.kind = Place::Kind::Value;
    p.type = &type;
    p.address = address;
    p.where = where;
    return p;
}

Place member_place(ConsoleMember member, std::string_view where) {
    Place p;
    p.kind = Place::Kind::Member;
    p.member = std::move(member);
    p.where = where;
    return p;
}

// The empty write function is what Paths::write() tests for to refuse an assignment.
ConsoleMember read_only(std::function<json()> read) {
    return {std::move(read), nullptr};
}

/// The members every scene object offers besides its components.
std::optional<Place> object_member(Object& o, std::string_view name, std::string_view where,
                                   const Resolver& resolver) {
    // The closures hold the object and the resolver by reference, so the Place must not outlive
    // either. The value is converted into a local first, so a refused one never reaches
    // SetActive().
    if (name == "active")
        return member_place({[&o] { return json(o.active_self()); },
                             [&o, &resolver](const json& v) {
                                 bool on = false;
                                 from_json(type_of<bool>(), &on, v, resolver);
                                 o.SetActive(on);
                             }},
                            where);
    if (name == "visible") return member_place(read_only([&o] { return json(o.active()); }), where);
    if (name == "name") return member_place(read_only([&o] { return json(o.name()); }), where);
    if (name == "tag") return member_place(read_only([&o] { return json(o.tag()); }), where);
    if (name == "path") return member_place(read_only([&o] { return json(o.path()); }), where);
    if (name == "children")
        return member_place(read_only([&o] { return json(o.children().size()); }), where);
    // This is a Member and not a Value, so it is read and set only as a whole: "position.x" ends
    // in the "has no fields" error of step().
    if (name == "position")
        return member_place(
            {[&o] {
                 const Vec3 p = o.position();
                 return to_json(type_of<Vec3>(), &p);
             },
             [&o, &resolver](const json& v) {
                 Vec3 world = o.position();
                 from_json(type_of<Vec3>(), &world, v, resolver);
                 // Saved before set_position(), so that the check below can put the object back.
                 const Vec3 before = o.localPosition;
                 o.set_position(world);
                 // A parent scaled nearly to nothing would throw the object out of range.
                 const Vec3 p = o.localPosition;
                 if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
                     o.localPosition = before;
                     throw ValueError("out of range under its parent");
                 }
             }},
            where);
    if (name == "localPosition") return value_place(type_of<Vec3>(), &o.localPosition, where);
    if (name == "localScale") return value_place(type_of<Vec3>(), &o.localScale, where);
    return std::nullopt;
}

/// A reference value continues at its target.
std::optional<Place> follow(const Place& at) {
    // A reference at the end of a path is left alone by resolve(), so it can itself be read or
    // assigned; only a further step or a call goes through to the target.
    if (at.kind != Place::Kind::Value) return std::nullopt;
    if (at.type->kind != Kind::ObjectRef && at.type->kind != Kind::ComponentRef)
        return std::nullopt;
    void* target = at.type->ref_get(at.address);
    if (!target) fail(at.where, "is null");
    // ref_get gives an untyped pointer, so the cast must name the type it was made from: Object
    // for one kind, Component for the other.
    if (at.type->kind == Kind::ObjectRef)
        return object_place(*static_cast<Object*>(target), at.where);
    return component_place(*static_cast<Component*>(target), at.where);
}

constexpr auto npos = std::string_view::npos;

/// Where the name at the start of `s` ends.
size_t name_end(std::string_view s) {
    return s.find_first_of(".[");
}

/// Takes ".name" off the front of `rest`.
std::string_view take_name(std::string_view& rest, std::string_view where) {
    // The caller has already seen the '.' dropped here. From ".list[2].x" this returns "list" and
    // leaves "[2].x"; "..x" or a final "." gives an empty name and fails.
    rest.remove_prefix(1);
    const size_t end = name_end(rest);
    const std::string_view name = rest.substr(0, end);
    if (name.empty()) fail(std::string(where) + ".", "a step needs a name");
    rest = end == npos ? std::string_view{} : rest.substr(end);
    return name;
}

/// Takes "[digits]" off the front of `rest`.
size_t take_index(std::string_view& rest, std::string_view where) {
    const size_t close = rest.find(']');
    // For "[12].x" the bracket closes at 3, the digits are "12" and ".x" is left over. A missing
    // bracket yields no digits and so fails in the same check as "[]".
    const std::string_view digits = close == npos ? std::string_view{} : rest.substr(1, close - 1);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != npos)
        fail(std::string(where) +
                 std::string(rest.substr(0, close == npos ? rest.size() : close + 1)),
             "an index is [digits]");
    rest.remove_prefix(close + 1);
    // Nine digits at most were let through, so the number is no more than 999999999 and stoul
    // cannot overflow.
    return std::stoul(std::string(digits));
}

void check_length(std::string_view path) {
    if (path.size() > Paths::max_length)
        throw RequestError("the path is longer than " + std::to_string(Paths::max_length) +
                           " characters");
}

}  // namespace

Place Paths::resolve(std::string_view path) const {
    check_length(path);
    std::string_view rest;
    Place at = root(path, rest);
    // Call this only after take_name() or take_index() has shortened rest: it gives the part
    // consumed so far. For "/A.b[1]" that is "/A.b" at the first step and the whole path at the
    // second.
    const auto done = [&] { return path.substr(0, path.size() - rest.size()); };
    while (!rest.empty()) {
        if (rest.front() == '.') {
            const std::string_view name = take_name(rest, at.where);
            at = step(at, name, done());
        } else if (rest.front() == '[') {
            const size_t i = take_index(rest, at.where);
            at = index(at, i, done());
        } else {
            fail(at.where, "expected \".\" or \"[\" before " + quoted(rest));
        }
    }
    return at;
}

Place Paths::root(std::string_view path, std::string_view& rest) const {
    if (path.empty()) throw RequestError("empty path");
    Scene* scene = engine_.scene();
    if (path.front() == '/') {
        // Object names may hold dots but no slashes: up to the last slash the path names the
        // parent, and the longest child name that the rest starts with, followed by a step or
        // nothing, wins (the first of equal names, as a scene search finds it).
        const size_t last_slash = path.rfind('/');
        // In "/Canvas/Btn.v2.active" the last slash is at 7 and this is "Btn.v2.active". Children
        // "Btn" and "Btn.v2" both match and the longer wins, so end becomes 7 + 1 + 6 = 14 and
        // rest is ".active".
        const std::string_view last = path.substr(last_slash + 1);
        const Object* parent = scene ? scene->Find(path.substr(0, last_slash)) : nullptr;
        Object* best = nullptr;
        if (parent)
            for (const auto& child : parent->children()) {
                const std::string& n = child->name();
                // A nameless child would otherwise match a tail that is empty or begins with a
                // step. The size test also keeps last[n.size()] below within bounds.
                if (child->destroyed() || n.empty() || n.size() > last.size() ||
                    (best && n.size() <= best->name().size()) || last.compare(0, n.size(), n) != 0)
                    continue;
                // The name must stop where a step begins: a child "Bar" does not match
                // "Barn.active", because an 'n' follows.
                if (n.size() == last.size() || last[n.size()] == '.' || last[n.size()] == '[')
                    best = child.get();
            }
        if (!best) fail(path.substr(0, name_end(path)), "no such scene object");
        const size_t end = last_slash + 1 + best->name().size();
        rest = path.substr(end);
        return object_place(*best, path.substr(0, end));
    }
    const size_t end = name_end(path);
    const std::string_view name = path.substr(0, end);
    rest = end == npos ? std::string_view{} : path.substr(end);
    const std::string_view where = name;
    // Registered names are tried first, so one of them hides a component type of the same name.
    if (const ConsoleRoot* named = ConsoleRegistry::instance().root(name)) {
        void* value = named->get();
        if (!value) fail(where, "not available now");
        // For a component type, get() must return a void* made from a Component*, not from a
        // pointer to the derived class, because it is cast back to Component here.
        if (named->type->is_a(Component::static_type()))
            return component_place(*static_cast<Component*>(value), where);
        return value_place(*named->type, value, where);
    }
    const TypeDesc* type = TypeRegistry::instance().find(name);
    if (!type || !type->is_a(Component::static_type()))
        fail(where,
             "unknown root: not a registered name, a component type or \"/\" and an object path");
    std::vector<Component*> found;
    if (scene)
        scene->for_each_object([&](Object& o) {
            // Derived types count as well, so a base type's name becomes ambiguous as soon as two
            // components derived from it are in the scene.
            for (const auto& c : o.components())
                if (c->type().is_a(*type)) found.push_back(c.get());
        });
    if (found.empty()) fail(where, "no " + std::string(where) + " in the scene");
    if (found.size() > 1)
        fail(where, std::string(where) + " occurs " + std::to_string(found.size()) +
                        " times in the scene; start at its object's path");
    return component_place(*found.front(), where);
}

Place Paths::step(const Place& at, std::string_view name, std::string_view where) const {
    // The target is an object or a component, which follow() leaves alone, so this recursion goes
    // one level deep.
    if (auto target = follow(at)) return step(*target, name, where);
    switch (at.kind) {
        case Place::Kind::Object: {
            // Built-in member names win over component types of the same name.
            if (auto m = object_member(*at.object, name, where, resolver_)) return *m;
            const TypeDesc* type = TypeRegistry::instance().find(name);
            Component* c = type ? at.object->GetComponent(*type) : nullptr;
            if (!c) fail(where, at.object->path() + " has no member or component " + quoted(name));
            return component_place(*c, where);
        }
        case Place::Kind::Component: {
            Component& c = *at.component;
            // The order settles equal names: a described field hides the owner's "active",
            // "visible" and "path", and these hide registered members.
            if (const FieldDesc* f = c.type().find_field(name))
                return value_place(*f->type, f->address(static_cast<void*>(&c)), where);
            // object_member() knows these three names, so the result is not empty when
            // dereferenced. Its other names, such as "tag", are not forwarded and need the
            // object's own path.
            if (name == "active" || name == "visible" || name == "path")
                return *object_member(c.object(), name, where, resolver_);
            if (auto m = ConsoleRegistry::instance().member(c, name))
                return member_place(*m, where);
            fail(where, c.type().name + " has no field " + quoted(name));
        }
        case Place::Kind::Value:
            if (at.type->kind == Kind::Struct) {
                if (const FieldDesc* f = at.type->find_field(name))
                    return value_place(*f->type, f->address(at.address), where);
                fail(where, at.type->name + " has no field " + quoted(name));
            }
            fail(where, std::string(at.where) + " is a " + at.type->name + ", it has no fields");
        // A member is reached through functions and has no address to step into.
        case Place::Kind::Member:
            break;
    }
    fail(where, std::string(at.where) + " has no fields");
}

Place Paths::index(const Place& at, size_t i, std::string_view where) const {
    if (at.kind != Place::Kind::Value || at.type->kind != Kind::Array)
        fail(where, std::string(at.where) + " is not a list");
    // Read from the live list: with size 3, index 2 is the last one accepted, and an empty list
    // refuses every index.
    const size_t size = at.type->size(at.address);
    if (i >= size) fail(where, "index out of range (size " + std::to_string(size) + ")");
    return value_place(*at.type->element, at.type->at(at.address, i), where);
}

json Paths::read(const Place& place) const {
    switch (place.kind) {
        case Place::Kind::Object:
            return {{"object", place.object->path()}};
        case Place::Kind::Component:
            return to_json(place.component->type(), static_cast<const void*>(place.component));
        case Place::Kind::Value:
            return to_json(*place.type, place.address);
        case Place::Kind::Member:
            return place.member.read();
    }
    return nullptr;
}

void Paths::write(const Place& place, const json& value) const {
    switch (place.kind) {
        case Place::Kind::Object:
        case Place::Kind::Component:
            fail(place.where, "cannot be assigned as a whole; set one of its fields");
        case Place::Kind::Member:
            if (!place.member.write) fail(place.where, "is read-only");
            // The ValueError does not reach the caller as such; it is rethrown as a RequestError
            // that starts with the path.
            try {
                place.member.write(value);
            } catch (const ValueError& e) {
                fail(place.where, e.what());
            }
            return;
        case Place::Kind::Value: {
            // Lists and records are assigned element by element: keep the old value to put
            // back if a later element is refused.
            const bool composite =
                place.type->kind == Kind::Array || place.type->kind == Kind::Struct;
            // Taken before from_json touches the value: when [4, "x"] is assigned to the numbers
            // [1, 2], the 4 may already be stored when "x" is refused, and this copy brings back
            // [1, 2]. That relies on from_json accepting what to_json wrote.
            const json before = composite ? to_json(*place.type, place.address) : json();
            try {
                from_json(*place.type, place.address, value, resolver_);
            } catch (const ValueError& e) {
                // Has to come before fail(), which throws.
                if (composite) from_json(*place.type, place.address, before, resolver_);
                fail(place.where, e.what());
            }
            return;
        }
    }
}

json Paths::call(std::string_view path, const json& args) const {
    // Checked here for the whole path, since resolve() below gets it without the operation.
    check_length(path);
    // "/Canvas/Btn.v2.Button.Press" splits at its last dot into the owner "/Canvas/Btn.v2.Button"
    // and the operation "Press". A path with no dot, with its last dot at the start, or with a '['
    // after that dot is refused.
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot == 0 ||
        path.substr(dot).find('[') != std::string_view::npos)
        fail(std::string(path), "name an operation as the last step: <path>.<operation>");
    const std::string_view op_name = path.substr(dot + 1);
    Place owner = resolve(path.substr(0, dot));
    // resolve() does not go through a final reference, so it is done here: the operation runs on
    // the target, and a null reference fails.
    if (auto target = follow(owner)) owner = *target;
    const TypeDesc* type = nullptr;
    void* self = nullptr;
    // Operations belong to components and records; a scene object, a list or a registered member
    // ends in the error below.
    if (owner.kind == Place::Kind::Component) {
        type = &owner.component->type();
        self = static_cast<void*>(owner.component);
    } else if (owner.kind == Place::Kind::Value && owner.type->kind == Kind::Struct) {
        type = owner.type;
        self = owner.address;
    } else {
        fail(path, std::string(owner.where) + " has no operations");
    }
    const OpDesc* op = type->find_op(op_name);
    if (!op) fail(std::string(path), type->name + " has no operation " + quoted(op_name));
    try {
        return op->invoke(self, args, resolver_);
    } catch (const ValueError& e) {
        fail(std::string(path), e.what());
    }
}

}  // namespace eng
