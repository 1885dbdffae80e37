#pragma once
// Every width of vector lanes the software frame's pixel loops come in, for tests that hold
// each to SDL's bytes (those this processor lacks are skipped).

#include <ostream>

#include "engine/sdl/vector_lanes.hpp"

namespace eng::sdl {

inline constexpr Lanes every_lanes[] = {Lanes::Sse2, Lanes::Avx2, Lanes::Avx512};

inline void PrintTo(Lanes lanes, std::ostream* os) {
    *os << (lanes == Lanes::Sse2 ? "SSE2" : lanes == Lanes::Avx2 ? "AVX2" : "AVX-512");
}

}  // namespace eng::sdl
