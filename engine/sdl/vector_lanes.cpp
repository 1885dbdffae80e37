/*
 * Asks the processor which vector instructions it supports and remembers the widest usable set.
 */
#include "engine/sdl/vector_lanes.hpp"

namespace eng::sdl {

bool has_lanes(Lanes lanes) {
#if defined(__x86_64__)
    // Both features are required, so code chosen for this width may use AVX2 as well.
    if (lanes == Lanes::Avx512)
        return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx2");
    if (lanes == Lanes::Avx2) return __builtin_cpu_supports("avx2");
    return true;
#else
    return lanes == Lanes::Sse2;
#endif
}

Lanes widest_lanes() {
    // Worked out once, on the first call.
    static const Lanes widest = has_lanes(Lanes::Avx512) ? Lanes::Avx512
                                : has_lanes(Lanes::Avx2) ? Lanes::Avx2
                                                         : Lanes::Sse2;
    return widest;
}

}  // namespace eng::sdl
