#include "engine/physics/contact_delivery.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider2d.hpp"

namespace eng {

namespace {

using Callback = void (Component::*)(Collider2D&);

/// Active, and not inside a deactivation still running down from an ancestor (whose flag is
/// already off while its descendants' are not yet).
bool settled_active(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (!o->active()) return false;
    return true;
}

void send(Collider2D* receiver, Collider2D* other, Callback callback) {
    if (!receiver || !other) return;
    Object& object = receiver->object();
    // Index loop: a callback may add components.
    for (size_t i = 0; i < object.components().size(); ++i) {
        if (!settled_active(object)) return;
        (object.components()[i].get()->*callback)(*other);
    }
}

}  // namespace

ContactDelivery::Pair ContactDelivery::pair_of(const ContactEvent& e) {
    return std::minmax(e.key_a, e.key_b);
}

void ContactDelivery::deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        if (!e.begin) {
            if (!entered_.erase(pair_of(e))) continue;
            send(e.a.get(), e.b.get(), &Component::OnTriggerExit2D);
            send(e.b.get(), e.a.get(), &Component::OnTriggerExit2D);
            continue;
        }
        // An earlier callback may have taken either collider out of the world since.
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b || !a->in_world() || !b->in_world()) continue;
        if (e.trigger) {
            if (!entered_.insert(pair_of(e)).second) continue;
            send(a, b, &Component::OnTriggerEnter2D);
            send(b, a, &Component::OnTriggerEnter2D);
        } else {
            send(a, b, &Component::OnCollisionEnter2D);
            send(b, a, &Component::OnCollisionEnter2D);
        }
    }
}

}  // namespace eng
