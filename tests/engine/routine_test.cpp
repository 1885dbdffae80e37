// Timed routines: when each kind of wait resumes, in frames.
#include <gtest/gtest.h>

#include "support/test_engine.hpp"

namespace eng::test {
namespace {

// Runs coroutines on a component and checks the exact frames at which they go on. The small
// routines append the frame count to the runner's `resumed` before and after their waits, and the
// tests step the engine with t.frames and compare the whole list. An entry of 0 was therefore
// written by StartCoroutine itself, before any frame ran. The last test starts the same kind of
// routine from inside different phases of a frame.
struct Runner : Component {
    std::vector<int64_t> resumed;  // frame counts at which the routine went on
    int64_t frame() const { return scene().engine().time().frame_count; }
};

Routine waits_seconds(Runner& r, double s) {
    r.resumed.push_back(r.frame());
    co_await wait(s);
    r.resumed.push_back(r.frame());
}

Routine waits_next(Runner& r) {
    r.resumed.push_back(r.frame());
    co_await next_frame();
    r.resumed.push_back(r.frame());
    co_await next_frame();
    r.resumed.push_back(r.frame());
}

Routine waits_end(std::vector<std::string>& log) {
    log.push_back("before");
    co_await end_of_frame();
    log.push_back("end");
}

// Logs its frame negated, so that a list shared with the parent shows who wrote which entry and in
// what order.
Routine child(Runner& r) {
    co_await next_frame();
    r.resumed.push_back(-r.frame());
}

Routine parent(Runner& r) {
    co_await child(r);
    r.resumed.push_back(r.frame());
}

struct RoutineTest : ::testing::Test {
    TestEngine t;
    // The scene owns the component; the fixture keeps only a reference, which is dangling once a
    // test destroys the object.
    Runner& runner = *static_cast<Runner*>(
        t.scene().CreateObject("runner").AddComponent(std::make_unique<Runner>()));
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
    runner.StartCoroutine("w", waits_seconds(runner, 1.0));
    EXPECT_EQ(runner.resumed, (std::vector<int64_t>{0}));
}

TEST_F(RoutineTest, OneSecondIsExactlySixtyFrames) {
    runner.StartCoroutine("w", waits_seconds(runner, 1.0));
    // 59 frames show that the wait does not end early, and the 60th that it does not end late.
    t.frames(59);
    EXPECT_EQ(runner.resumed.size(), 1u);
    t.frames(1);
    EXPECT_EQ(runner.resumed, (std::vector<int64_t>{0, 60}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScale) {
    t.engine.time().time_scale = 2;
    runner.StartCoroutine("w", waits_seconds(runner, 1.0));
    // At twice the speed each frame counts for 2/60 of a second, so one scaled second is over
    // after 30 frames.
    t.frames(30);
    EXPECT_EQ(runner.resumed, (std::vector<int64_t>{0, 30}));
}

TEST_F(RoutineTest, ZeroSecondWaitStillYieldsAFrame) {
    runner.StartCoroutine("w", waits_seconds(runner, 0));
    EXPECT_EQ(runner.resumed.size(), 1u);
    t.frames(1);
    EXPECT_EQ(runner.resumed, (std::vector<int64_t>{0, 1}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    runner.StartCoroutine("n", waits_next(runner));
    t.frames(3);
    EXPECT_EQ(runner.resumed, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    std::vector<std::string> log;
    runner.StartCoroutine("e", waits_end(log));
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "end"}));
}

TEST_F(RoutineTest, AwaitedChildRunsBeforeItsParentGoesOn) {
    runner.StartCoroutine("p", parent(runner));
    t.frames(1);
    // Both entries fall in frame 1: the child's end lets the parent go on at once, without costing
    // it another frame.
    EXPECT_EQ(runner.resumed, (std::vector<int64_t>{-1, 1}));
}

TEST_F(RoutineTest, StopByNameEndsOnlyThatRoutine) {
    runner.StartCoroutine("a", waits_seconds(runner, 1.0));
    runner.StartCoroutine("b", waits_seconds(runner, 1.0));
    runner.StopCoroutine("a");
    EXPECT_FALSE(runner.IsRunning("a"));
    EXPECT_TRUE(runner.IsRunning("b"));
    t.frames(60);
    // The two zeros are the starts of "a" and "b"; the single 60 comes from "b".
    EXPECT_EQ(runner.resumed, (std::vector<int64_t>{0, 0, 60}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    runner.StartCoroutine("w", waits_seconds(runner, 1.0));
    runner.object().SetActive(false);
    // Switched on again before any frame runs, so the test tells a routine that was ended from one
    // that was merely paused.
    runner.object().SetActive(true);
    t.frames(120);
    EXPECT_EQ(runner.resumed.size(), 1u);
    EXPECT_FALSE(runner.IsRunning("w"));
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
    runner.StartCoroutine("w", waits_seconds(runner, 0.5));
    t.scene().Destroy(runner.object());
    t.frames(60);  // would touch freed memory if it resumed (ASan build)
    // Asks the scene, since the runner is gone. The 60 frames run well past frame 30, when the
    // half-second wait would have ended.
    EXPECT_EQ(t.scene().routines().count(), 0u);
}

/// Starts a next-frame routine from the frame phase named by `from`, once.
struct StartsLater : Runner {
    enum class From { Start, Update, Routine, EndOfFrame } from = From::Update;
    bool started = false;
    void start_once() {
        // Update comes round every frame; without this guard each one would start "n" again and
        // add entries.
        if (started) return;
        started = true;
        StartCoroutine("n", waits_next(*this));
    }
    void Start() override {
        if (from == From::Start) start_once();
        if (from == From::Routine) StartCoroutine("r", starter(false));
        if (from == From::EndOfFrame) StartCoroutine("r", starter(true));
    }
    void Update() override {
        if (from == From::Update) start_once();
    }
    Routine starter(bool at_end) {
        // Leaves the Start call first, so that start_once runs from the routine phase or the end
        // of a later frame and not from Start itself.
        co_await next_frame();
        if (at_end) co_await end_of_frame();
        start_once();
    }
};

TEST(RoutineStartedInAFrame, ANextFrameWaitResumesInTheFollowingFrames) {
    using From = StartsLater::From;
    struct Case {
        From from;
        const char* name;
        std::vector<int64_t> resumed;
    };
    // The first number is the frame in which "n" was started, as it logs before its first wait.
    // Start and Update act in frame 1; `starter` waits a frame first, so its two cases begin at 2.
    // The numbers must then rise by one: a repeat would mean that a wait ended in the frame it
    // began.
    const Case cases[] = {
        {From::Start, "Start", {1, 2, 3}},
        {From::Update, "Update", {1, 2, 3}},
        {From::Routine, "a routine's frame phase", {2, 3, 4}},
        {From::EndOfFrame, "the end of a frame", {2, 3, 4}},
    };
    for (const Case& c : cases) {
        TestEngine t;
        auto component = std::make_unique<StartsLater>();
        component->from = c.from;
        auto& runner = *static_cast<StartsLater*>(
            t.scene().CreateObject("r").AddComponent(std::move(component)));
        // Four frames, because the later two cases write their last entry in frame 4.
        t.frames(4);
        EXPECT_EQ(runner.resumed, c.resumed) << "started from " << c.name;
    }
}

}  // namespace
}  // namespace eng::test
