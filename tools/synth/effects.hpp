#pragma once
// Space and finishing: echo, a small room reverb, fades, level and the loop-safe way of
// running any of them over a piece of music.

#include <cstddef>
#include <vector>

#include "buffer.hpp"
#include "filter.hpp"

namespace synth {

/// A feedback delay whose repeats grow darker. `process` returns the repeats only.
class Echo {
public:
    Echo(float delay_seconds, float feedback, float damping_cutoff = 3000.0f);
    float process(float x);

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    float feedback_;
    OnePoleLow damping_;
};

/// A small Schroeder room: parallel damped combs into series all-passes. Returns the wet
/// signal only. `size` 0..1 sets the tail (about 0.5 s to 3 s).
class Reverb {
public:
    Reverb(float size, float damping);
    float process(float x);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allpasses_;
    float feedback_;
    float damping_;
};

/// Adds an echo tail to a one-shot clip (the clip grows by `tail_seconds`).
void add_echo(Samples& s, float delay_seconds, float feedback, float wet, float tail_seconds);
/// Adds a room to a one-shot clip (the clip grows by `tail_seconds`).
void add_reverb(Samples& s, float size, float wet, float tail_seconds);

void fade_in(Samples& s, float seconds);
void fade_out(Samples& s, float seconds);
/// Scales so that the loudest sample sits at `peak_db` dBFS.
void normalise(Samples& s, float peak_db);
/// Rounds off peaks above about 1 / `drive` (tanh); quiet parts pass unchanged.
void soft_clip(Samples& s, float drive);
/// Drops the end that stays below `threshold_db` dBFS.
void trim_tail(Samples& s, float threshold_db);

/// Runs `process` (a stateful per-sample callable) over a loop twice and keeps the
/// second pass: the state at the end flows into the start, so tails wrap round and the
/// loop stays seamless.
template <class Process>
Samples run_looped(const Samples& loop, Process&& process) {
    for (float x : loop) process(x);
    Samples out(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) out[i] = process(loop[i]);
    return out;
}

}  // namespace synth
