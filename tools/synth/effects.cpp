/*
 * Adds space to finished clips and adjusts their level, edges and length in place. The echo and
 * the reverb keep delay lines between calls, so their samples must arrive in order, one call each.
 * The add_ functions first lengthen the clip with silence, then feed the whole of it through a
 * fresh effect, so the tail has room to ring.
 */
#include "effects.hpp"

#include <algorithm>
#include <cmath>

namespace synth {

// The line holds at least one sample, since process takes a remainder by its size.
Echo::Echo(float delay_seconds, float feedback, float damping_cutoff)
    : line_(std::max<std::size_t>(1, samples_for(delay_seconds)), 0.0f),
      feedback_(feedback),
      damping_(damping_cutoff) {}

float Echo::process(float x) {
    const float out = line_[pos_];
    // The filter sits inside the loop, so a repeat is darkened once more on every trip round.
    line_[pos_] = x + damping_.process(out) * feedback_;
    pos_ = (pos_ + 1) % line_.size();
    return out;
}

// Clamping size keeps the feedback between 0.7 and 0.98; below 1, the combs die away.
Reverb::Reverb(float size, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damping_(damping) {
    // Mutually prime lengths (in samples at 22 kHz) so the combs' echoes never line up.
    for (std::size_t n : {557u, 593u, 641u, 677u, 733u, 787u})
        combs_.push_back({std::vector<float>(n, 0.0f)});
    for (std::size_t n : {277u, 219u, 107u}) allpasses_.push_back({std::vector<float>(n, 0.0f)});
}

float Reverb::process(float x) {
    const float in = x * 0.08f;
    float sum = 0.0f;
    for (Comb& c : combs_) {
        const float out = c.line[c.pos];
        c.store = out * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        sum += out;
    }
    for (AllPass& a : allpasses_) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = sum + buffered * 0.5f;
        a.pos = (a.pos + 1) % a.line.size();
        sum = buffered - sum;
    }
    return sum;
}

void add_echo(Samples& s, float delay_seconds, float feedback, float wet, float tail_seconds) {
    s.resize(s.size() + samples_for(tail_seconds), 0.0f);
    Echo echo(delay_seconds, feedback);
    for (float& v : s) v += wet * echo.process(v);
}

void add_reverb(Samples& s, float size, float wet, float tail_seconds) {
    s.resize(s.size() + samples_for(tail_seconds), 0.0f);
    Reverb room(size, 0.4f);
    for (float& v : s) v += wet * room.process(v);
}

void fade_in(Samples& s, float seconds) {
    const std::size_t n = std::min(s.size(), samples_for(seconds));
    // An n of zero skips the loop, so nothing divides by zero.
    for (std::size_t i = 0; i < n; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fade_out(Samples& s, float seconds) {
    const std::size_t n = std::min(s.size(), samples_for(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        // Counts back from the end: i = 0 silences the very last sample.
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void normalise(Samples& s, float peak_db) {
    const float p = peak(s);
    // Silence has no peak to scale by.
    if (p <= 0.0f) return;
    const float g = db_to_gain(peak_db) / p;
    for (float& v : s) v *= g;
}

void soft_clip(Samples& s, float drive) {
    for (float& v : s) v = std::tanh(v * drive) / drive;
}

void trim_tail(Samples& s, float threshold_db) {
    const float t = db_to_gain(threshold_db);
    std::size_t end = s.size();
    while (end > 0 && std::abs(s[end - 1]) < t) --end;
    // A clip that is quiet throughout ends up empty.
    s.resize(end);
}

}  // namespace synth
