// Music loops must join end to start without a seam: what rings past the end is heard at
// the start, and stateful effects carry their tails round.

#include <gtest/gtest.h>

#include <cmath>

#include "effects.hpp"
#include "instruments.hpp"
#include "sequencer.hpp"

namespace synth {
namespace {

TEST(Loop, NoteRingingPastTheEndIsHeardAtTheStart) {
    Song song(120.0, 4, 16);  // two seconds
    song.set_room(0.5f, 0.0f);
    song.add({.instrument = band::music_box, .notes = parse_notes("A4:1", 15)});
    const Samples loop = song.render();
    ASSERT_EQ(loop.size(), samples_for(2.0));
    const std::size_t tenth = samples_for(0.1);
    EXPECT_GT(rms(Samples(loop.begin(), loop.begin() + static_cast<long>(tenth))), 0.05f);
    // And the join itself is smooth: no bigger a step than the ringing makes anywhere.
    float biggest = 0.0f;
    for (std::size_t i = 1; i < loop.size(); ++i)
        biggest = std::max(biggest, std::abs(loop[i] - loop[i - 1]));
    EXPECT_LE(std::abs(loop.front() - loop.back()), biggest);
}

TEST(Loop, NotesOutsideTheLoopAreRefused) {
    Song song(120.0, 4, 16);
    EXPECT_THROW(song.add({.instrument = band::bass, .notes = parse_notes("C3:4", 16)}),
                 std::out_of_range);
}

TEST(Loop, EffectTailsWrapRound) {
    Samples loop(samples_for(1.0), 0.0f);
    loop[loop.size() - 10] = 1.0f;  // a click just before the end
    Echo echo(0.25f, 0.5f);
    const Samples out = run_looped(loop, [&](float x) { return echo.process(x); });
    // Its first repeat lands a quarter second after the end, so a quarter second in.
    EXPECT_GT(peak(Samples(out.begin() + static_cast<long>(samples_for(0.2)),
                           out.begin() + static_cast<long>(samples_for(0.3)))),
              0.3f);
}

}  // namespace
}  // namespace synth
