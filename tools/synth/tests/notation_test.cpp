// The text forms the music is written in: a wrong parse plays wrong notes or drops bars.

#include <gtest/gtest.h>

#include "harmony.hpp"
#include "sequencer.hpp"

namespace synth {
namespace {

// The cases fix the octave numbering: C-1 is 0, so a note is 12 * (octave + 1) plus its semitone
// above C. F#3 gives 12 * 4 + 6 = 54.
TEST(Notation, PitchNames) {
    const struct {
        const char* name;
        int midi;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82},
                 {"C-1", 0}, {"B2", 47}, {"Db5", 73}};
    for (const auto& c : cases) EXPECT_EQ(parse_pitch(c.name), c.midi) << c.name;
    EXPECT_THROW(parse_pitch("H4"), std::invalid_argument);
}

TEST(Notation, NotesChordsRestsAndBarLines) {
    const Pattern p = parse_notes("C4+E4:8 .:4 | A4 G4:3", 16);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].pitch, 60);
    EXPECT_EQ(p[1].pitch, 64);
    // The second argument is the step the text starts at, and both chord notes share it. A4 then
    // falls at 16 + 8 + 4 = 28.
    EXPECT_DOUBLE_EQ(p[1].start, 16);
    EXPECT_DOUBLE_EQ(p[1].length, 8);
    EXPECT_EQ(p[2].pitch, 69);
    EXPECT_DOUBLE_EQ(p[2].start, 28);  // after the chord and the rest; the bar line takes no time
    EXPECT_DOUBLE_EQ(p[2].length, 1);  // no length means one step
    EXPECT_DOUBLE_EQ(p[3].start, 29);
}

TEST(Notation, ProgressionChordsAndLengths) {
    // Here the second argument is the length of a chord that gives none, and chords follow each
    // other without gaps. Roots count semitones from C, so Bb is 10.
    const auto chords = parse_progression("F Bbm Gm7:8 C7:8 F#maj7", 16);
    ASSERT_EQ(chords.size(), 5u);
    const struct {
        double start, length;
        int root;
        std::vector<int> intervals;
    } want[] = {{0, 16, 5, {0, 4, 7}},
                {16, 16, 10, {0, 3, 7}},
                {32, 8, 7, {0, 3, 7, 10}},
                {40, 8, 0, {0, 4, 7, 10}},
                {48, 16, 6, {0, 4, 7, 11}}};
    for (std::size_t i = 0; i < chords.size(); ++i) {
        EXPECT_DOUBLE_EQ(chords[i].start, want[i].start) << i;
        EXPECT_DOUBLE_EQ(chords[i].length, want[i].length) << i;
        EXPECT_EQ(chords[i].root, want[i].root) << i;
        EXPECT_EQ(chords[i].intervals, want[i].intervals) << i;
    }
    EXPECT_THROW(parse_progression("Cdim", 16), std::invalid_argument);
}

TEST(Notation, VoicingStacksChordTonesUpward) {
    const Chord g = parse_progression("G", 16)[0];
    // G major holds G, B and D, and the first of these at or above 60 is D at 62, so the voicing
    // starts on an inversion.
    EXPECT_EQ(voice_chord(g, {.lowest = 60, .count = 4}), (std::vector<int>{62, 67, 71, 74}));
    // From the root, D at 38 is passed over for the first G at or above 36, which is 43.
    EXPECT_EQ(voice_chord(g, {.lowest = 36, .count = 3, .from_root = true}),
              (std::vector<int>{43, 47, 50}));
}

TEST(Notation, FigureRepeatsThroughEachChordAndIsCutAtItsEnd) {
    const auto chords = parse_progression("C:8 G:16", 16);
    const std::vector<Hit> figure{{0, 6, 0, 0.9f}, {4, 6, 1, 0.5f}};
    // The figure spans 8 steps, so it fits once into C and twice into G. The last hit starts at 8
    // + 8 + 4 = 20, and the second, 6 steps long from step 4, is cut at 8.
    const Pattern p = play_figure(chords, figure, 8, {.lowest = 48, .count = 2, .from_root = true});
    // C: two hits; G (two rounds of the figure): four.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_DOUBLE_EQ(p[1].start, 4);
    EXPECT_DOUBLE_EQ(p[1].length, 4);  // cut where C ends
    EXPECT_EQ(p[2].pitch, 55);
    EXPECT_DOUBLE_EQ(p[5].start, 20);
}

TEST(Notation, DrumGrid) {
    // Each character is one step and the bar line none, which puts the dash at step 4. The marks
    // run from loudest to softest as x, o, dash.
    const Pattern p = grid("x.o. | -...");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[1].start, 2);
    EXPECT_DOUBLE_EQ(p[2].start, 4);
    EXPECT_GT(p[0].velocity, p[1].velocity);
    EXPECT_GT(p[1].velocity, p[2].velocity);
}

}  // namespace
}  // namespace synth
