#pragma once
// Which colliders may touch at all: never two stationary ones (no body of theirs moves), never
// two riding the same body (a trigger's twin and its carrier's other colliders).

#include <box2d/box2d.h>

namespace eng {

class ContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

}  // namespace eng
