#pragma once
// The widths of vector lanes the software frame's own pixel loops come in. SSE2 (or plain
// code off x86-64) runs everywhere; the wider ones only where the processor has them, so
// each loop is chosen at run time. Every width gives the same bytes.

namespace eng::sdl {

enum class Lanes { Sse2, Avx2, Avx512 };

/// Whether this processor runs `lanes`.
bool has_lanes(Lanes lanes);
/// The widest lanes this processor runs.
Lanes widest_lanes();

}  // namespace eng::sdl
