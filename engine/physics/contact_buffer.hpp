#pragma once
// Records the contacts Box2D reports, to be delivered once Box2D has returned: its callbacks
// run inside the step (or inside a body or fixture removal), where the world must not change.

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "engine/core/ref.hpp"

namespace eng {

class Collider2D;

struct ContactEvent {
    bool begin = true;
    /// Either collider was a trigger when the contact began.
    bool trigger = false;
    // The raw pointers key the pair; the refs say whether each collider still exists.
    const Collider2D* key_a = nullptr;
    const Collider2D* key_b = nullptr;
    Ref<Collider2D> a, b;
};

class ContactBuffer final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { record(contact, true); }
    void EndContact(b2Contact* contact) override { record(contact, false); }

    bool empty() const { return events_.empty(); }
    std::vector<ContactEvent> take() { return std::exchange(events_, {}); }

private:
    void record(b2Contact* contact, bool begin);
    std::vector<ContactEvent> events_;
};

}  // namespace eng
