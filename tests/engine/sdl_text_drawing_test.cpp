// Texts drawn off-screen: where the ink falls for each alignment, Chinese glyphs from the
// fallback font, colour tags, outlines, wrapping, sizes, the smallest text a frame drew, and a
// cache that makes a steady screen free.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "sdl_test_support.hpp"

namespace eng::test {
namespace {

// Draws texts through the shared software renderer and judges them by reading pixels back or by
// the renderer's stats. text() fills in a command, draw() returns the renderer holding the frame,
// and ink(), snapshot() and count_of() reduce that frame to bounds, a copy or a count. All tests
// share one static renderer, so a result has to be taken before the next draw replaces the frame.
// The box spans x 20 to 180 and y 40 to 160 of the 200 by 200 frame, which leaves a margin where
// stray ink shows.
constexpr Rect box{20, 40, 160, 120};

// Sets only the text, box, opaque white, size and anchor. Wrapping, tags, font and outline keep
// the defaults of DrawText, so a test that needs another value changes it on the returned copy.
DrawText text(std::string s, TextAlign align = TextAlign::UpperLeft, float size = 24) {
    DrawText t;
    t.text = std::move(s);
    t.box = box;
    t.color = {1, 1, 1, 1};
    t.font_size = size;
    t.align = align;
    return t;
}

bool is_ink(Rgba8 c) {
    // The strongest channel decides, so pure red counts as much as white: {200, 0, 0} is ink, {30,
    // 30, 30} is not. Alpha is no help here because the black background is opaque too.
    return std::max({c.r, c.g, c.b}) > 40;
}

// The bounds start inverted, so the first ink pixel sets all four through min and max. `right` and
// `bottom` are inclusive. Without ink they stay at 1048576 and -1 and mean nothing, and dividing
// by `count` would divide by zero, so check any() first. r, g and b are sums, not averages.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
    long r = 0, g = 0, b = 0;
    bool any() const { return count > 0; }
    float centre_x() const { return (left + right) / 2.f; }
    float centre_y() const { return (top + bottom) / 2.f; }
};

/// The ink of the frame within columns [x0, x1).
Ink ink(const SdlOffscreenRenderer& frame, int x0 = 0, int x1 = offscreen_size.width) {
    Ink k;
    for (int y = 0; y < offscreen_size.height; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba8 c = frame.pixel(x, y);
            if (!is_ink(c)) continue;
            k.left = std::min(k.left, x), k.right = std::max(k.right, x);
            k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
            // Only ink pixels enter the sums, so r / count is the mean colour of the glyphs,
            // undiluted by the background.
            ++k.count, k.r += c.r, k.g += c.g, k.b += c.b;
        }
    return k;
}

// Copies the frame row by row, so the pixel at (x, y) lands at index y * 200 + x. The copy
// outlives the next draw, which lets two frames be compared.
std::vector<Rgba8> snapshot(const SdlOffscreenRenderer& frame) {
    std::vector<Rgba8> pixels;
    for (int y = 0; y < offscreen_size.height; ++y)
        for (int x = 0; x < offscreen_size.width; ++x) pixels.push_back(frame.pixel(x, y));
    return pixels;
}

class TextAlignment : public ::testing::TestWithParam<TextAlign> {};

TEST_P(TextAlignment, InkStaysInsideTheBoxOnTheAnchoredSide) {
    const Ink k = ink(draw({command(text("Hag", GetParam()))}));
    ASSERT_TRUE(k.any());
    EXPECT_GE(k.left, box.x);
    EXPECT_LT(k.right, box.x + box.w);
    EXPECT_GE(k.top, box.y);
    EXPECT_LT(k.bottom, box.y + box.h);
    // Relies on the anchors being numbered row by row from zero, three to a row. MiddleRight is 5,
    // which gives column 2 and row 1, so the ink should end near x 180 and be centred near y 100.
    const int column = static_cast<int>(GetParam()) % 3, row = static_cast<int>(GetParam()) / 3;
    const float wanted_x[] = {box.x, box.x + box.w / 2, box.x + box.w};
    // Each column compares the matching part of the ink: its left edge, its centre or its right
    // edge. The rows below do the same from top to bottom.
    const float seen_x[] = {float(k.left), k.centre_x(), float(k.right)};
    EXPECT_NEAR(seen_x[column], wanted_x[column], 6);
    const float wanted_y[] = {box.y, box.y + box.h / 2, box.y + box.h};
    const float seen_y[] = {float(k.top), k.centre_y(), float(k.bottom)};
    // The vertical tolerance is twice the horizontal one, since a line's height includes room
    // above and below the glyphs.
    EXPECT_NEAR(seen_y[row], wanted_y[row], 12);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(TextAlign::UpperLeft, TextAlign::UpperCenter,
                                           TextAlign::UpperRight, TextAlign::MiddleLeft,
                                           TextAlign::MiddleCenter, TextAlign::MiddleRight,
                                           TextAlign::LowerLeft, TextAlign::LowerCenter,
                                           TextAlign::LowerRight));

TEST(TextCjk, ChineseCharactersAreDrawnWithRealGlyphs) {
    // A font without the characters would draw the same box for each of them.
    const auto first = snapshot(draw({command(text("你", TextAlign::MiddleCenter, 48))}));
    const auto second = snapshot(draw({command(text("好", TextAlign::MiddleCenter, 48))}));
    int differing = 0;
    // Compares where the ink lies, not its shade, so small differences in smoothing don't count.
    // Two identical placeholder boxes would give a difference of zero.
    for (size_t i = 0; i < first.size(); ++i) differing += is_ink(first[i]) != is_ink(second[i]);
    EXPECT_GT(differing, 100);
}

// Checks only that there is enough ink and that it stays left of x 180. That the glyphs are real
// ones is what the test before this one shows.
TEST(TextCjk, SimplifiedTraditionalAndLatinShareOneString) {
    for (const char* s : {"简体中文", "繁體中文", "Zombie 僵尸 殭屍"}) {
        SCOPED_TRACE(s);
        const Ink k = ink(draw({command(text(s))}));
        EXPECT_GT(k.count, 150);
        EXPECT_LT(k.right, box.x + box.w);
    }
}

// Only the font changes between the first three frames, so any difference in ink comes from the
// face. The first frame, with no family set, is the reference for both the named family and the
// missing one.
TEST(TextTypeface, ANamedFamilyDrawsItsOwnGlyphsAndAMissingOneFallsBack) {
    DrawText t = text("Round Hag", TextAlign::MiddleCenter, 32);
    const auto system = snapshot(draw({command(t)}));
    t.font = "Comfortaa";
    const auto rounded = snapshot(draw({command(t)}));
    int differing = 0;
    for (size_t i = 0; i < system.size(); ++i) differing += is_ink(system[i]) != is_ink(rounded[i]);
    EXPECT_GT(differing, 100) << "the rounded face is installed by tools/setup.sh";

    t.font = "No Such Typeface Anywhere";
    EXPECT_EQ(snapshot(draw({command(t)})), system) << "the system's face stands in";

    // Han characters, which the rounded face lacks, still come from a CJK face.
    DrawText han = text("你", TextAlign::MiddleCenter, 48);
    han.font = "Comfortaa";
    const auto first = snapshot(draw({command(han)}));
    han.text = "好";
    const auto second = snapshot(draw({command(han)}));
    differing = 0;
    for (size_t i = 0; i < first.size(); ++i) differing += is_ink(first[i]) != is_ink(second[i]);
    EXPECT_GT(differing, 100);
}

TEST(TextColourTags, TheTaggedRunTakesTheTagColour) {
    const Ink whole = ink(draw({command(text("<color=red>MMM</color>MMM"))}));
    ASSERT_TRUE(whole.any());
    // Both halves hold the same three letters, so the centre of the ink falls between the red run
    // and the plain one.
    const int split = static_cast<int>(whole.centre_x());
    // Reads the frame already drawn instead of drawing again. The column range is half-open, so
    // column `split` belongs to the plain half alone.
    const Ink tagged = ink(offscreen(), whole.left, split), plain = ink(offscreen(), split, 200);
    ASSERT_TRUE(tagged.any() && plain.any());
    // The mean includes the dimmer pixels at the glyph edges, so the limit is 150 and not close to
    // 255.
    EXPECT_GT(tagged.r / tagged.count, 150);
    EXPECT_LT(tagged.g / tagged.count, 30);
    EXPECT_GT(plain.g / plain.count, 150);
    EXPECT_GT(plain.b / plain.count, 150);
}

TEST(TextColourTags, PlainTextShowsTagsLiterally) {
    DrawText literal = text("<color=red>M</color>");
    literal.rich = false;
    const Ink shown = ink(draw({command(literal)}));
    const Ink rich = ink(draw({command(text("<color=red>M</color>"))}));
    // Shown literally, the string is 20 characters wide against a single M, so three times the
    // width is a modest demand.
    EXPECT_GT(shown.right - shown.left, 3 * (rich.right - rich.left));
    // Red and green nearly equal on average means the text stayed white: the tag was shown but not
    // obeyed.
    EXPECT_LT(shown.r / shown.count - shown.g / shown.count, 20);
}

// Accepts only clear red. A blend of a white glyph with a red ring, such as {255, 128, 128}, fails
// on green and blue, and a faint outer edge fails on red.
bool is_red(Rgba8 c) {
    return c.r > 120 && c.g < 60 && c.b < 60;
}

// Adds one for each pixel that `wanted` accepts. It draws nothing, so it can be called again and
// again on the same frame with different conditions.
template <class Wanted>
int count_of(const SdlOffscreenRenderer& frame, Wanted wanted) {
    int n = 0;
    for (int y = 0; y < offscreen_size.height; ++y)
        for (int x = 0; x < offscreen_size.width; ++x) n += wanted(frame.pixel(x, y));
    return n;
}

TEST(TextOutline, RingsTheGlyphsInItsColourAndFadesWithTheText) {
    DrawText plain = text("Hag", TextAlign::MiddleCenter, 32);
    const Ink bare = ink(draw({command(plain)}));
    // White text gives no red pixel, so the red counted further down can come only from the
    // outline.
    EXPECT_EQ(count_of(offscreen(), is_red), 0);

    DrawText ringed = plain;
    ringed.outline = {1, 0, 0, 1};
    ringed.outline_width = 3;
    const Ink k = ink(draw({command(ringed)}));
    const int red = count_of(offscreen(), is_red);
    EXPECT_GT(red, bare.count / 2) << "a ring as wide as three pixels around every glyph";
    // The ring widens the ink on every side; the white glyphs still lie on top.
    EXPECT_LE(k.left, bare.left - 2);
    // Asks for two pixels of growth from a ring three wide, because the outermost pixel may be too
    // faint to count as ink.
    EXPECT_GE(k.right, bare.right + 2);
    EXPECT_LE(k.top, bare.top - 2);
    EXPECT_GE(k.bottom, bare.bottom + 2);
    int white = 0;
    for (int y = 0; y < offscreen_size.height; ++y)
        for (int x = 0; x < offscreen_size.width; ++x) {
            const Rgba8 c = offscreen().pixel(x, y);
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
    // Counts only nearly pure white, the inner part of the strokes. Pixels at the edges mix with
    // the red ring, so a third of the bare ink is enough.
    EXPECT_GT(white, bare.count / 3);

    ringed.color.a = 0.5f;
    draw({command(ringed)});
    long faded_red = 0;
    int n = 0;
    for (int y = 0; y < offscreen_size.height; ++y)
        for (int x = 0; x < offscreen_size.width; ++x) {
            const Rgba8 c = offscreen().pixel(x, y);
            // Looser on red than is_red, since half of 255 over black is about 128, barely above
            // that function's limit of 120. The green limit keeps out the white glyphs, which have
            // faded to grey.
            if (c.r > 60 && c.g < 30) faded_red += c.r, ++n;
        }
    ASSERT_GT(n, 0);
    // A faded ring averages at most about 128, while one that ignored the text's alpha would lie
    // near 255. The limit of 150 separates the two.
    EXPECT_LT(faded_red / n, 150) << "the ring fades with the text";
}

TEST(TextOutline, RunsInTheOutlinesOwnColourStayBare) {
    const auto white = [](Rgba8 c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    DrawText t = text("<color=red>MMM</color>", TextAlign::UpperLeft, 32);
    t.outline = {1, 1, 1, 1};
    t.outline_width = 3;
    draw({command(t)});
    EXPECT_GT(count_of(offscreen(), white), 50) << "the red run is ringed in white";

    // A white run beside a white outline is drawn as it is, only moved by the ring's width.
    t.text = "MMM";
    const Ink ringed = ink(draw({command(t)}));
    t.outline_width = 0;
    const Ink bare = ink(draw({command(t)}));
    // Compares amount and width, not position, because the text may have moved by the ring's
    // width. A ring that was drawn would add ink and widen the text by about six pixels.
    EXPECT_EQ(ringed.count, bare.count);
    EXPECT_EQ(ringed.right - ringed.left, bare.right - bare.left);
}

// Tries the two conditions one at a time: first a wide outline with zero alpha, then an opaque one
// with zero width. Either alone must be enough to leave the ring out.
TEST(TextOutline, ATransparentOrZeroWidthOutlineDrawsNothing) {
    DrawText t = text("Hag", TextAlign::MiddleCenter, 32);
    t.outline = {1, 0, 0, 0};
    t.outline_width = 3;
    draw({command(t)});
    EXPECT_EQ(count_of(offscreen(), is_red), 0);
    t.outline = {1, 0, 0, 1};
    t.outline_width = 0;
    draw({command(t)});
    EXPECT_EQ(count_of(offscreen(), is_red), 0);
}

TEST(TextSmallest, TheFrameNotesItsSmallestTextAsDrawn) {
    DrawText narrowed = text("a line far too long for its box", TextAlign::UpperLeft, 24);
    // Without wrapping the line has to shrink to fit 160 pixels, so the size it is drawn at falls
    // below the 24 it asks for.
    narrowed.wrap = false;
    // `low` and `high` bound the smallest size drawn, and `command` is the index in `commands` of
    // the text that had it, or -1 for none. The narrowed line must come out below 20, the size of
    // the text before it, or index 0 would be reported.
    const struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        float low, high;
        int command;
    } cases[] = {
        {"sizes as given",
         {command(text("big", {}, 30)), command(text("small", {}, 18))},
         18,
         18,
         1},
        {"a narrowed line", {command(text("big", {}, 20)), command(narrowed)}, 1, 19, 1},
        {"no text",
         {},
         std::numeric_limits<float>::infinity(),
         std::numeric_limits<float>::infinity(),
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The figures must belong to this frame alone. The last case shows it: after two frames
        // with text, an empty one has to report infinity and -1 again.
        const RenderStats& stats = draw(c.commands).stats();
        EXPECT_GE(stats.smallest_text, c.low);
        EXPECT_LE(stats.smallest_text, c.high);
        EXPECT_EQ(stats.smallest_text_command, c.command);
    }
}

TEST(TextLayout, WrapsWithinTheBoxWidthAndNarrowsALineThatMayNotWrap) {
    const std::string words = "wrap these words inside the box";
    const Ink wrapped = ink(draw({command(text(words))}));
    EXPECT_LT(wrapped.right, box.x + box.w);
    // More than 48 pixels of ink, twice the font size, can't come from a single line of size 24.
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * 24);

    // One line, drawn smaller so that it fills the box's width and no more.
    DrawText one_line = text(words);
    one_line.wrap = false;
    const Ink single = ink(draw({command(one_line)}));
    EXPECT_GE(single.left, box.x - 1);
    EXPECT_LE(single.right, box.x + box.w + 1);
    // At least 144 of the box's 160 pixels must be used, so a line shrunk much further than needed
    // fails as well.
    EXPECT_GE(single.right - single.left, box.w * 0.9f);
    EXPECT_LT(single.bottom - single.top, 20);

    // A line that fits keeps its size.
    const Ink short_line = ink(draw({command(text("box"))}));
    DrawText unwrapped = text("box");
    unwrapped.wrap = false;
    const Ink same = ink(draw({command(unwrapped)}));
    // Compares the size of the ink with that of the same word left to wrap, which shows that
    // switching wrapping off doesn't shrink a line with room to spare.
    EXPECT_EQ(same.right - same.left, short_line.right - short_line.left);
    EXPECT_EQ(same.bottom - same.top, short_line.bottom - short_line.top);
}

TEST(TextLayout, ChineseWrapsBetweenAnyTwoCharacters) {
    // Twelve full-width characters of size 24 need about 288 pixels and the box has 160. With no
    // space in the string, a line can break only between characters.
    const Ink k = ink(draw({command(text("你好世界你好世界你好世界"))}));
    EXPECT_LT(k.right, box.x + box.w);
    EXPECT_GT(k.bottom - k.top, 40);
}

TEST(TextLayout, TheFontSizeComesFromTheCommand) {
    // H stands on the baseline with a flat top and foot, so the height of its ink follows the font
    // size directly. Doubling 20 to 40 should double it, and the tolerance of 0.2 absorbs rounding
    // to whole pixels.
    const Ink small = ink(draw({command(text("H", TextAlign::UpperLeft, 20))}));
    const Ink large = ink(draw({command(text("H", TextAlign::UpperLeft, 40))}));
    const float ratio = float(large.bottom - large.top) / float(small.bottom - small.top);
    EXPECT_NEAR(ratio, 2, 0.2);
}

TEST(TextCache, ASteadyScreenRendersNoNewText) {
    const std::vector<DrawCommand> frame = {command(text("Coins 120")),
                                            command(text("<color=cyan>50%</color>")),
                                            command(text("你好", TextAlign::LowerRight))};
    draw(frame);
    // The counter runs on across frames and tests, so only its change matters. The first draw puts
    // the texts in the cache, whatever earlier tests left there.
    const int64_t before = offscreen().stats().text_renders;
    draw(frame);
    EXPECT_EQ(offscreen().stats().text_renders, before);
}

TEST(TextCache, AnOutlineIsPartOfTheText) {
    DrawText t = text("outlined");
    t.outline = {0, 0, 0, 1};
    t.outline_width = 2;
    draw({command(t)});
    const int64_t before = offscreen().stats().text_renders;
    draw({command(t)});
    EXPECT_EQ(offscreen().stats().text_renders, before);
    t.outline = {1, 0, 0, 1};
    draw({command(t)});
    t.outline_width = 3;
    draw({command(t)});
    // Two renders: one for the new outline colour and one for the new width. Drawing the unchanged
    // text again added none.
    EXPECT_EQ(offscreen().stats().text_renders, before + 2);
}

TEST(TextCache, FadingReusesTheTextButRecolouringRendersIt) {
    DrawText t = text("fading");
    draw({command(t)});
    const int64_t before = offscreen().stats().text_renders;
    t.color.a = 0.5f;
    draw({command(t)});
    EXPECT_EQ(offscreen().stats().text_renders, before);
    // Keeps alpha at 0.5 and changes only the colour, so the one extra render is due to the colour
    // alone.
    t.color = {1, 0, 0, 0.5f};
    draw({command(t)});
    EXPECT_EQ(offscreen().stats().text_renders, before + 1);
}

TEST(TextCache, FadedTextIsDrawnFainter) {
    DrawText t = text("MMMM");
    const Ink opaque = ink(draw({command(t)}));
    t.color.a = 0.5f;
    const Ink faded = ink(draw({command(t)}));
    // The text is white, so green alone can stand for brightness. Fading pushes the dimmest edge
    // pixels below the ink limit, which lifts the faded mean a little above half, hence the wide
    // tolerance.
    EXPECT_NEAR(float(faded.g) / faded.count, float(opaque.g) / opaque.count / 2, 25);
}

}  // namespace
}  // namespace eng::test
