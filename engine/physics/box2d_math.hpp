#pragma once
// Between the engine's vectors and Box2D's.

#include <box2d/box2d.h>

#include "engine/core/math.hpp"

namespace eng {

inline b2Vec2 to_b2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 from_b2(b2Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}

}  // namespace eng
