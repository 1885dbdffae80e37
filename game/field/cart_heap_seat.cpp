/*
 * Sets its object's local x and y every frame from the seat of the cart in use, leaving z alone.
 */
#include "game/field/cart_heap_seat.hpp"

#include "engine/core/object.hpp"
#include "game/core/world_stats.hpp"

namespace game {

ENG_DESCRIBE(cart_heap_seat, eng::Component) {
    t.field("seats", &cart_heap_seat::seats);
}

void cart_heap_seat::Update() {
    const Registry& r = registry_.get();
    if (!r.complete) return;
    const world_stats* world = r.world.get();
    // A cart without a seat leaves the heap where it was.
    if (world->use_cart < 0 || static_cast<size_t>(world->use_cart) >= seats.size()) return;
    const eng::Vec2 seat = seats[static_cast<size_t>(world->use_cart)];
    object().localPosition.x = seat.x;
    object().localPosition.y = seat.y;
}

}  // namespace game
