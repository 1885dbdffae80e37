// Animators: transitions by trigger, float, bool and exit time; state callbacks; frames and
// tracks over a state's length; the trace of triggers.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// Shared by all behaviours of the test program, so the fixture empties it before each test.
inline std::vector<std::string> g_state_calls;

/// Records its state callbacks with the label the controller gives it.
struct AnimTestBehaviour : StateBehaviour {
    ENG_COMPONENT(AnimTestBehaviour)
    std::string label;
    // The state's name is read during the callback, so the log also shows which state the animator
    // reports at that moment.
    void OnStateEnter(Animator& a) override {
        g_state_calls.push_back("enter " + label + " in " + a.state());
    }
    // On leaving, the animator must still report the old state, as the callback test expects "in
    // swing" here too.
    void OnStateExit(Animator& a) override {
        g_state_calls.push_back("exit " + label + " in " + a.state());
    }
};
// Describing the label lets the controller's data fill it in by name.
ENG_DESCRIBE(AnimTestBehaviour, StateBehaviour) {
    t.field("label", &AnimTestBehaviour::label);
}

/// Something that shows a picture and fades, as renderers and widgets do.
struct AnimPicture : Component {
    ENG_COMPONENT(AnimPicture)
    Sprite sprite;
    Color color;
};
ENG_DESCRIBE(AnimPicture, Component) {
    t.field("sprite", &AnimPicture::sprite);
    t.field("color", &AnimPicture::color);
}

// The members are initialised in the order they stand: the engine first, then the object made in
// its scene, then the picture added to that object.
struct AnimatorFixture : ::testing::Test {
    void SetUp() override { g_state_calls.clear(); }
    TestEngine t;
    Object& object = t.scene().CreateObject("hero");
    AnimPicture& picture = *object.AddComponent<AnimPicture>();

    // The controller's name is set before the component joins the object, so it is there from the
    // start. The object owns the animator, and the reference is good while it does.
    Animator& animate(const std::string& controller) {
        auto made = std::make_unique<Animator>();
        made->controller.name = controller;
        return *static_cast<Animator*>(object.AddComponent(std::move(made)));
    }
};

// Before the first frame there is no state at all. Parameters start from the controller's
// defaults, and an unknown one gives no value, which differs from zero.
TEST_F(AnimatorFixture, EntersItsEntryStateAtTheFirstUpdate) {
    Animator& a = animate("anim/hero");
    EXPECT_EQ(a.state(), "");
    t.frames(1);
    EXPECT_EQ(a.state(), "idle");
    EXPECT_EQ(a.parameter("grounded"), 1.0f);
    EXPECT_EQ(a.parameter("nothing"), std::nullopt);
}

TEST_F(AnimatorFixture, TriggerIsConsumedByTheTransitionItFires) {
    Animator& a = animate("anim/hero");
    t.frames(1);
    a.SetTrigger("attack_0");
    t.frames(1);
    EXPECT_EQ(a.state(), "swing");
    EXPECT_EQ(a.parameter("attack_0"), 0.0f);
    t.frames(1);
    EXPECT_EQ(a.state(), "swing");  // not restarted by a trigger already used
    // The swing lasts 30 frames and begins at time 0, so one further frame puts it at a thirtieth.
    // A restart would show 0.
    EXPECT_FLOAT_EQ(a.normalized_time(), 1.0f / 30);
}

// The second trigger arrives while the swing is still running. The state's name cannot show the
// restart, so the time going back to 0 is what proves it.
TEST_F(AnimatorFixture, AnyStateTriggerRestartsTheCurrentState) {
    Animator& a = animate("anim/hero");
    a.SetTrigger("attack_0");
    t.frames(10);
    a.SetTrigger("attack_0");
    t.frames(1);
    EXPECT_EQ(a.state(), "swing");
    EXPECT_FLOAT_EQ(a.normalized_time(), 0);
}

TEST_F(AnimatorFixture, SetTriggerIsTracedWithTheObjectPath) {
    Animator& a = animate("anim/hero");
    // Only events from this point on are counted, which keeps earlier ones out of the expected
    // two.
    const int64_t since = t.engine.trace().next();
    a.SetTrigger("attack_0");
    a.SetTrigger("no_such_trigger");  // traced all the same: the game asked for it
    const auto events = t.engine.trace().of_kind("trigger", since);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["object"], "/hero");
    EXPECT_EQ(events[0]["name"], "attack_0");
    EXPECT_EQ(events[1]["name"], "no_such_trigger");
}

// One case: the two parameters to set and the state expected a frame later.
struct Step {
    const char* name;
    float movestats;
    bool grounded;
    const char* state;
};

class AnimatorConditions : public AnimatorFixture, public ::testing::WithParamInterface<Step> {};

// Each case starts from idle after one frame. The pair at 0.5 and 0.6 pins the limit for walking:
// 0.5 itself still stands idle.
TEST_P(AnimatorConditions, ParametersChooseTheState) {
    Animator& a = animate("anim/hero");
    t.frames(1);
    a.SetFloat("movestats", GetParam().movestats);
    a.SetBool("grounded", GetParam().grounded);
    t.frames(1);
    EXPECT_EQ(a.state(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(AnimatorCases, AnimatorConditions,
                         ::testing::Values(Step{"standing", 0, true, "idle"},
                                           Step{"just_below", 0.5f, true, "idle"},
                                           Step{"walking", 0.6f, true, "walk"},
                                           Step{"running", 2, true, "walk"},
                                           Step{"falling", 0, false, "fall"}),
                         [](const auto& c) { return std::string(c.param.name); });

// The way back needs a transition of its own; the value set last must also still be readable
// afterwards.
TEST_F(AnimatorFixture, FloatGoesBackAndForth) {
    Animator& a = animate("anim/hero");
    a.SetFloat("movestats", 2);
    t.frames(2);
    EXPECT_EQ(a.state(), "walk");
    a.SetFloat("movestats", 0);
    t.frames(1);
    EXPECT_EQ(a.state(), "idle");
    EXPECT_EQ(a.GetFloat("movestats"), 0);
}

// The first frame enters the swing at time 0. After 29 more it is still on, and the 30th brings it
// to its full length and out.
TEST_F(AnimatorFixture, ExitTimeLeavesExactlyAfterTheStateLength) {
    Animator& a = animate("anim/hero");
    a.SetTrigger("attack_0");
    t.frames(1);
    ASSERT_EQ(a.state(), "swing");
    t.frames(29);
    EXPECT_EQ(a.state(), "swing");
    t.frames(1);  // 30 frames: 0.5 s
    EXPECT_EQ(a.state(), "idle");
}

TEST_F(AnimatorFixture, StateBehaviourGetsItsFieldsAndEachCallbackOnce) {
    Animator& a = animate("anim/hero");
    a.SetTrigger("attack_0");
    // One frame enters the swing and 30 finish it, so 40 leave several idle frames in which a
    // repeated callback would show up in the log.
    t.frames(40);
    EXPECT_EQ(g_state_calls,
              (std::vector<std::string>{"enter swing end in swing", "exit swing end in swing"}));
    EXPECT_EQ(a.state(), "idle");
}

// A trigger set while the animator is disabled waits: five frames change nothing, and the first
// frame after enabling fires it.
TEST_F(AnimatorFixture, SwitchedOffItHoldsStillButKeepsItsTrigger) {
    Animator& a = animate("anim/hero");
    t.frames(1);
    a.enabled = false;
    a.SetTrigger("attack_0");
    t.frames(5);
    EXPECT_EQ(a.state(), "idle");
    a.enabled = true;
    t.frames(1);
    EXPECT_EQ(a.state(), "swing");
}

// Switching the object off and on differs from disabling the animator: the parameters are back at
// their defaults at once, before any frame runs.
TEST_F(AnimatorFixture, ReactivationStartsAgainFromTheEntryWithFreshParameters) {
    Animator& a = animate("anim/hero");
    a.SetFloat("movestats", 1);
    t.frames(2);
    ASSERT_EQ(a.state(), "walk");
    a.SetTrigger("attack_0");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(a.parameter("movestats"), 0.0f);
    EXPECT_EQ(a.parameter("attack_0"), 0.0f);
    t.frames(1);
    // Idle, not walk or swing, shows that both the old speed and the waiting trigger were dropped.
    EXPECT_EQ(a.state(), "idle");
}

// Play takes effect within the call, with no frame needed. An unknown state is ignored, so the
// swing goes on and the log holds its single entry, with no exit.
TEST_F(AnimatorFixture, PlayJumpsToAStateFromItsStart) {
    Animator& a = animate("anim/hero");
    t.frames(1);
    a.Play("swing");
    EXPECT_EQ(a.state(), "swing");
    EXPECT_EQ(a.normalized_time(), 0);
    a.Play("no_such_state");
    EXPECT_EQ(a.state(), "swing");
    EXPECT_EQ(g_state_calls, (std::vector<std::string>{"enter swing end in swing"}));
}

// One case: the state to play, the frames to run and the picture expected then.
struct Shown {
    const char* state;
    int frames;
    const char* picture;
};

class AnimatorFrames : public AnimatorFixture, public ::testing::WithParamInterface<Shown> {};

TEST_P(AnimatorFrames, FramesShareTheStateLength) {
    Animator& a = animate("anim/frames");
    // Play comes before any frame, so the cases with 0 frames check that it sets the first picture
    // by itself.
    a.Play(GetParam().state);
    t.frames(GetParam().frames);
    // Tick 17 is the last of the third picture. At 18 the looping state wraps to the first and at
    // 24 reaches the second, while the other state holds its last picture.
    EXPECT_EQ(picture.sprite.name, GetParam().picture);
}

// 0.3 s and three frames: each frame shows for 6 ticks.
INSTANTIATE_TEST_SUITE_P(
    AnimatorCases, AnimatorFrames,
    ::testing::Values(Shown{"once", 0, "anim/frame_0"}, Shown{"once", 5, "anim/frame_0"},
                      Shown{"once", 6, "anim/frame_1"}, Shown{"once", 17, "anim/frame_2"},
                      Shown{"once", 18, "anim/frame_2"}, Shown{"once", 60, "anim/frame_2"},
                      Shown{"looping", 17, "anim/frame_2"}, Shown{"looping", 18, "anim/frame_0"},
                      Shown{"looping", 24, "anim/frame_1"}));

// The tracks reach the object itself, its child and its grandchild. Fifteen frames are half of the
// length, so the scale is halfway from 1 to 2 and the alpha at 0.5.
TEST_F(AnimatorFixture, TracksMoveScalesAlphasAndChildrenOverTheLength) {
    Object& glow = t.scene().CreateObject("glow", &object);
    auto* glow_picture = glow.AddComponent<AnimPicture>();
    Object& spark = t.scene().CreateObject("spark", &glow);
    animate("anim/tracks");
    t.frames(15);
    EXPECT_FLOAT_EQ(object.localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(glow_picture->color.a, 0.5f);
    // The spark's switch is not blended: it is still off halfway and on at the end.
    EXPECT_FALSE(spark.active());
    t.frames(15);
    EXPECT_FLOAT_EQ(object.localScale.y, 2);
    // The depth scale must keep its value while x and y are moved.
    EXPECT_EQ(object.localScale.z, 1);
    EXPECT_FLOAT_EQ(glow_picture->color.a, 1);
    EXPECT_TRUE(spark.active());
    t.frames(60);
    EXPECT_FLOAT_EQ(object.localScale.x, 3);  // held at the last key
}

// Fifteen frames make 90 degrees, so a full turn takes 60. The 30 paused frames would have added
// 180 degrees; the angle must stay at 90 and then go on to 180 from there.
TEST_F(AnimatorFixture, ARotationTrackTurnsAPictureOnGameTime) {
    Object& sails = t.scene().CreateObject("sails", &object);
    auto* turned = sails.AddComponent<SpriteRenderer>();
    animate("anim/turn");
    t.frames(15);  // a quarter of the turn
    EXPECT_FLOAT_EQ(turned->rotation, 90);
    t.engine.time().time_scale = 0;  // a paused game: the turn holds
    t.frames(30);
    EXPECT_FLOAT_EQ(turned->rotation, 90);
    t.engine.time().time_scale = 1;
    t.frames(15);
    EXPECT_FLOAT_EQ(turned->rotation, 180);
}

// An unknown controller must not fail the scene: the frames run, no state is entered and setting a
// parameter reports false.
TEST_F(AnimatorFixture, MissingControllerLeavesItInert) {
    Animator& a = animate("anim/none");
    t.frames(2);
    EXPECT_EQ(a.state(), "");
    EXPECT_FALSE(a.set_parameter("movestats", 1));
}

}  // namespace
}  // namespace eng::test
