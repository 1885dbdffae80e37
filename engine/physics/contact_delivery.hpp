#pragma once
// Turns buffered contacts into the components' callbacks. A trigger pair that was entered is
// remembered, so that every OnTriggerExit2D follows an OnTriggerEnter2D of the same pair; a
// solid contact only reports its beginning.

#include <set>
#include <utility>
#include <vector>

#include "engine/physics/contact_buffer.hpp"

namespace eng {

class ContactDelivery {
public:
    /// Sends each event to every component of both colliders' objects, each getting the other
    /// collider. A party that is inactive, or being deactivated, gets nothing.
    void deliver(const std::vector<ContactEvent>& events);

private:
    using Pair = std::pair<const Collider2D*, const Collider2D*>;
    static Pair pair_of(const ContactEvent& e);
    std::set<Pair> entered_;
};

}  // namespace eng
