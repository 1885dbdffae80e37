// Tweens: exact ends, completions, time scales, delays, cancelling and easing curves.
#include <gtest/gtest.h>

#include "engine/anim/tweens.hpp"
#include "engine/reflect/describe.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

/// A fading group next to a tinted picture, as a dialog window has.
struct TweenGroup : Component {
    ENG_COMPONENT(TweenGroup)
    Color color;
    // Starts opaque, so a fade to 0 has a visible distance to cover.
    float alpha = 1;
};
// Both fields are described, so the component offers a colour and an alpha at once, and the fade
// test can tell which of them is driven.
ENG_DESCRIBE(TweenGroup, Component) {
    t.field("color", &TweenGroup::color);
    t.field("alpha", &TweenGroup::alpha);
}

// The window and the tweens are references into the engine's scene, so t must stay declared before
// them: members are initialised in order of declaration.
struct TweenFixture : ::testing::Test {
    TestEngine t;
    Object& window = t.scene().CreateObject("window");
    Tweens& tweens = t.scene().tweens();
    int completed = 0;
    // Settings whose completion adds to the fixture's counter. The callback captures the fixture
    // by pointer, so such settings belong only in tweens of this fixture's engine.
    TweenSettings counting(Ease ease = Ease::Linear) {
        TweenSettings s;
        s.ease = ease;
        s.on_complete = [this] { ++completed; };
        return s;
    }
};

struct Timing {
    float seconds;
    int frames;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class TweenDuration : public TweenFixture, public ::testing::WithParamInterface<Timing> {};

TEST_P(TweenDuration, EndsExactlyOnItsLastFrameAndCompletesOnce) {
    const TweenId id =
        tweens.move_local(window, {10, -3, 0.1f}, GetParam().seconds, counting(Ease::OutBack));
    t.frames(GetParam().frames - 1);
    // One frame early the tween must not be at its target yet. Rounding the duration down by a
    // tick would fail here, rounding it up would fail after the next frame.
    EXPECT_NE(window.localPosition, (Vec3{10, -3, 0.1f}));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tweens.running(id));
    t.frames(1);
    // Compared exactly, not within a tolerance: the last frame has to land on the given target,
    // without a rounding error left over from the curve.
    EXPECT_EQ(window.localPosition, (Vec3{10, -3, 0.1f}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.running(id));
    // Further frames show that a finished tween does not complete again.
    t.frames(5);
    EXPECT_EQ(completed, 1);
}

// Durations that are not whole ticks as floats (0.3 s is 18.0000007 ticks).
INSTANTIATE_TEST_SUITE_P(TweenCases, TweenDuration,
                         ::testing::Values(Timing{0.25f, 15}, Timing{0.3f, 18}, Timing{1.7f, 102},
                                           Timing{0.2f, 12}));

// 30 of 60 frames take x from 1 to 2 on its way to 3, while z, whose start and target are both 1,
// stays put.
TEST_F(TweenFixture, LinearHalfwayIsHalfway) {
    tweens.scale_local(window, {3, 3, 1}, 1, counting());
    t.frames(30);
    EXPECT_FLOAT_EQ(window.localScale.x, 2);
    EXPECT_FLOAT_EQ(window.localScale.z, 1);
}

TEST_F(TweenFixture, UnscaledTweenPlaysWhileTheGameIsPaused) {
    TweenSettings unscaled = counting();
    unscaled.unscaled = true;
    tweens.move_local(window, {1, 0, 0}, 0.5f, unscaled);
    Object& other = t.scene().CreateObject("other");
    tweens.move_local(other, {1, 0, 0}, 0.5f, counting());
    // Set after both tweens have started, so it has to act on running ones. The 30 frames are the
    // full 0.5 s in real time and none in game time, hence a single completion.
    t.engine.time().time_scale = 0;
    t.frames(30);
    EXPECT_EQ(window.localPosition.x, 1);
    EXPECT_EQ(other.localPosition.x, 0);
    EXPECT_EQ(completed, 1);
}

// At half scale a frame advances the tween by 1/120 s, so 0.5 s takes 60 frames and is still
// unfinished after 59.
TEST_F(TweenFixture, HalfTimeScaleTakesTwiceAsLong) {
    tweens.move_local(window, {1, 0, 0}, 0.5f, counting());
    t.engine.time().time_scale = 0.5f;
    t.frames(59);
    EXPECT_EQ(completed, 0);
    t.frames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, DelayedTweenReadsItsStartWhenItBegins) {
    TweenSettings later = counting();
    later.delay = 0.1f;
    tweens.move_local(window, {10, 0, 0}, 0.5f, later);
    t.frames(3);
    window.localPosition = {4, 0, 0};  // moved while the tween waits
    // Three frames finish the delay of six, and 15 of the tween's 30 follow. Halfway from 4 to 10
    // is 7; a start read at the call would not take the move to 4 into account.
    t.frames(3 + 15);
    EXPECT_FLOAT_EQ(window.localPosition.x, 7);
}

TEST_F(TweenFixture, CancelledTweensStopWhereTheyAreWithoutCompleting) {
    const TweenId by_handle = tweens.move_local(window, {10, 0, 0}, 1, counting());
    tweens.scale_local(window, {2, 2, 2}, 1, counting());
    Object& other = t.scene().CreateObject("other");
    tweens.move_local(other, {10, 0, 0}, 1, counting());
    t.frames(30);
    // Cancelling by handle ends the move alone; the window's scale tween runs on until the window
    // itself is cancelled.
    tweens.cancel(by_handle);
    t.frames(1);
    // Still the 5 reached after 30 of 60 frames, although another frame has passed.
    EXPECT_FLOAT_EQ(window.localPosition.x, 5);
    tweens.cancel(window);
    t.frames(60);
    EXPECT_EQ(completed, 1);  // only the other object's
    EXPECT_EQ(other.localPosition.x, 10);
    EXPECT_LT(window.localScale.x, 2);
}

// 10 and 60 frames are more than the tween's 60, so it would have completed had the target lived.
TEST_F(TweenFixture, DestroyedTargetEndsItsTween) {
    const TweenId id = tweens.move_local(window, {10, 0, 0}, 1, counting());
    t.frames(10);
    t.scene().Destroy(window);
    t.frames(60);
    EXPECT_FALSE(tweens.running(id));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenFixture, CompletionMayStartTheNextTween) {
    TweenSettings first = counting();
    // Replaces the callback from counting(), so it has to count for itself. It adds a tween from
    // inside a completion, while the tweens are being advanced.
    first.on_complete = [this] {
        ++completed;
        tweens.move_local(window, {0, 0, 0}, 0.25f, counting());
    };
    tweens.move_local(window, {1, 0, 0}, 0.25f, first);
    t.frames(15);
    // The follow-up must not move the window in the frame that started it: x is still exactly 1
    // here, and the second tween takes its own 15 frames.
    EXPECT_EQ(window.localPosition.x, 1);
    t.frames(15);
    EXPECT_EQ(window.localPosition.x, 0);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenFixture, FadeTakesTheFadingGroupsAlphaOverTheColour) {
    auto* group = window.AddComponent<TweenGroup>();
    tweens.fade(window, 0, 0.5f, counting());
    t.frames(30);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(group->color.a, 1);
    Object& bare = t.scene().CreateObject("bare");
    // With nothing to fade, no tween starts and the returned id is 0.
    EXPECT_EQ(tweens.fade(bare, 0, 0.5f), 0u);
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    const auto names = enum_names(Ease{});
    // Keeps the loop from passing on an empty or shortened list. A curve added to the enum needs
    // this count changed as well.
    ASSERT_EQ(names.size(), 31u);
    for (const auto& [name, value] : names) {
        SCOPED_TRACE(name);
        const auto ease = static_cast<Ease>(value);
        // Exact at both ends, since a tween's first and last values depend on them.
        EXPECT_EQ(eased(ease, 0), 0);
        EXPECT_EQ(eased(ease, 1), 1);
    }
    EXPECT_FLOAT_EQ(eased(Ease::Linear, 0.25f), 0.25f);
    EXPECT_LT(eased(Ease::InBack, 0.2f), 0);   // undershoots on the way in
    EXPECT_GT(eased(Ease::OutBack, 0.8f), 1);  // overshoots on the way out
}

}  // namespace
}  // namespace eng::test
