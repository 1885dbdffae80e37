// The order of lifecycle calls, and what activation does to them.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/probe.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

using Calls = std::vector<std::string>;

// gtest builds a new fixture for each test, so the engine starts fresh, but g_calls is a global
// that the Probes write to as "<object>.<call>". Without the clear in SetUp the calls of one test
// would carry over into the next.
struct LifecycleTest : ::testing::Test {
    void SetUp() override { g_calls.clear(); }
    TestEngine t;
    Probe& add(Object& o) { return *o.AddComponent<Probe>(); }
};

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartAndUpdateInTheFrame) {
    Object& a = t.scene().CreateObject("a");
    add(a);
    // Compared before any frame has run: adding the component makes these two calls by itself and
    // leaves Start for later.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    t.frames(2);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenButNeitherStartedNorUpdated) {
    Object& parent = t.scene().CreateObject("p");
    // The parent is switched off before the child exists, so the child is inactive from its first
    // moment although its own flag is never touched.
    parent.SetActive(false);
    Object& child = t.scene().CreateObject("c", &parent);
    add(child);
    t.frames(3);
    EXPECT_EQ(g_calls, (Calls{"c.Awake"}));
    g_calls.clear();
    parent.SetActive(true);
    t.frames(1);
    // Awake is missing here because it already ran when the component was added; activation must
    // not repeat it.
    EXPECT_EQ(g_calls, (Calls{"c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(LifecycleTest, ActivationRunsDownTheTreeAndSkipsChildrenInactiveOnTheirOwn) {
    Object& a = t.scene().CreateObject("a");
    Object& b = t.scene().CreateObject("b", &a);
    Object& off = t.scene().CreateObject("off", &a);
    // Switched off by its own flag before its Probe is added, so nothing done to the parent's flag
    // can make it active.
    off.SetActive(false);
    add(a);
    add(b);
    add(off);
    g_calls.clear();
    a.SetActive(false);
    // Parent before child. The object "off" is missing because it was inactive already and had
    // nothing to leave.
    EXPECT_EQ(g_calls, (Calls{"a.OnDisable", "b.OnDisable"}));
    g_calls.clear();
    a.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"a.OnEnable", "b.OnEnable"}));
    EXPECT_FALSE(off.active());
}

TEST_F(LifecycleTest, SettingTheSameFlagTwiceCallsNothing) {
    Object& a = t.scene().CreateObject("a");
    add(a);
    g_calls.clear();
    a.SetActive(true);
    EXPECT_TRUE(g_calls.empty());
}

// Start comes once, in the first frame that finds the object active, however often it was
// switched on and off before; an object switched off before that frame waits for the next
// time it is switched on.
TEST_F(LifecycleTest, StartWaitsForTheFirstFrameInWhichTheObjectIsActive) {
    // In "f-f+f" the object gets a frame while on, one while off and one while on again, which
    // gives one Start and two Updates: switching it on a second time does not bring Start back.
    struct Case {
        const char* steps;  // '+' on, '-' off, 'f' a frame
        int starts;
        int updates;
    };
    const Case cases[] = {
        {"f", 1, 1},     {"-f", 0, 0},    {"-+f", 1, 1},     {"+-f", 0, 0},
        {"-ff+f", 1, 1}, {"f-f+f", 1, 2}, {"-+-+-ff", 0, 0}, {"-f+-f+ff", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Each case uses an engine of its own instead of the fixture's t, and an emptied log, so
        // the counts under the shared name "a" begin at zero.
        TestEngine engine;
        g_calls.clear();
        Object& a = engine.scene().CreateObject("a");
        add(a);
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'f')
                engine.frames(1);
            else
                a.SetActive(*step == '+');
        }
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Start"), c.starts);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), c.updates);
    }
}

TEST_F(LifecycleTest, ObjectsActivatedByAStartAreStartedInTheSameFrame) {
    struct Opener : Component {
        Ref<Object> target;
        void Start() override { target->SetActive(true); }
    };
    // Created ahead of the opener, so a single pass over the objects in creation order would
    // already be beyond it when Opener::Start switches it on.
    Object& later = t.scene().CreateObject("later");
    later.SetActive(false);
    add(later);
    auto opener = std::make_unique<Opener>();
    opener->target = &later;
    t.scene().CreateObject("opener").AddComponent(std::move(opener));
    // Drops the later.Awake that add logged above, leaving what the frame itself causes.
    g_calls.clear();
    t.frames(1);
    EXPECT_EQ(g_calls, (Calls{"later.OnEnable", "later.Start", "later.Update"}));
}

// Components with no Update of their own are passed over after their first frame; every
// one that has one keeps getting it, wherever it stands among them, described or not, and
// also when it comes after the others were passed over.
TEST_F(LifecycleTest, EveryOwnUpdateRunsEveryFrameBesideComponentsWithout) {
    struct Still : Component {};
    struct Ticker : Component {  // not described: its type reads as Component's
        int ticks = 0;
        void Update() override { ++ticks; }
    };
    // Each string is both the object's name and a script: t adds a Ticker, p a Probe, + runs three
    // frames and s adds a Still. In "ps+sp" one Probe gets 3 frames, then two get 3 more, so 9
    // updates are expected.
    const char* cases[] = {"t", "st", "ts", "sts", "ssp", "pst", "tsp+t", "s+t", "ps+sp"};
    for (const char* kinds : cases) {
        SCOPED_TRACE(kinds);
        // Objects of earlier strings stay in the scene and go on updating. The log is filtered by
        // this object's name, so their Probes do not disturb the count.
        Object& o = t.scene().CreateObject(kinds);
        std::vector<Ticker*> tickers;
        std::vector<int> frames_seen;  // frames each ticker has been there for
        int probes = 0, probe_frames = 0;
        auto add_kind = [&](char k) {
            if (k == 't') {
                tickers.push_back(static_cast<Ticker*>(o.AddComponent(std::make_unique<Ticker>())));
                frames_seen.push_back(0);
            } else if (k == 'p') {
                o.AddComponent<Probe>();
                ++probes;
            } else {
                o.AddComponent(std::make_unique<Still>());
            }
        };
        auto run = [&](int n) {
            t.frames(n);
            // Only the components present by now gain these frames, so in "tsp+t" the first Ticker
            // ends at 6 and the second at 3.
            for (int& f : frames_seen) f += n;
            probe_frames += n * probes;
        };
        g_calls.clear();
        for (const char* k = kinds; *k; ++k) {
            if (*k == '+')
                run(3);  // the rest come after the first were passed over
            else
                add_kind(*k);
        }
        run(3);
        for (size_t i = 0; i < tickers.size(); ++i) EXPECT_EQ(tickers[i]->ticks, frames_seen[i]);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), std::string(kinds) + ".Update"),
                  probe_frames);
    }
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoNull) {
    Object& a = t.scene().CreateObject("a");
    Ref<Probe> ref = &add(a);
    Ref<Object> obj = &a;
    t.scene().Destroy(a);
    EXPECT_TRUE(ref);  // still there until the sweep
    // Lookup by name stops finding the object as soon as Destroy is called, though references to
    // it hold until the frame.
    EXPECT_EQ(t.scene().Find("a"), nullptr);
    t.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
}

TEST_F(LifecycleTest, InstantiatedCopyPointsItsInnerReferencesAtItself) {
    Object& original = t.scene().CreateObject("tmpl");
    Object& inner = t.scene().CreateObject("inner", &original);
    Object& outside = t.scene().CreateObject("outside");
    Probe& p = add(original);
    Probe& q = add(inner);
    // Three kinds of reference: to an object inside the tree, to a component inside it, and to an
    // object outside. The copy has to redirect the first two and keep the third.
    p.target = &inner;
    p.peer = &q;
    q.target = &outside;
    Object& copy = t.scene().Instantiate(original, nullptr);
    auto* cp = copy.GetComponent<Probe>();
    auto* cq = copy.Find("inner")->GetComponent<Probe>();
    EXPECT_EQ(cp->target.get(), copy.Find("inner"));
    EXPECT_EQ(cp->peer.get(), cq);
    EXPECT_EQ(cq->target.get(), &outside);  // outside the copied tree: unchanged
}

TEST_F(LifecycleTest, PauseAndQuitReachOnlyActiveObjects) {
    struct Listener : Component {
        std::vector<std::string>* log;
        void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { log->push_back("quit"); }
    };
    std::vector<std::string> log;
    auto on = std::make_unique<Listener>();
    // The pointer has no default value, so it is set before the component is handed over and could
    // receive a callback.
    on->log = &log;
    t.scene().CreateObject("on").AddComponent(std::move(on));
    auto off = std::make_unique<Listener>();
    off->log = &log;
    Object& hidden = t.scene().CreateObject("off");
    hidden.AddComponent(std::move(off));
    hidden.SetActive(false);
    t.engine.set_paused(true);
    // Repeating the current state must log nothing, which is why a single "pause" is expected
    // below.
    t.engine.set_paused(true);
    t.engine.set_paused(false);
    t.engine.quit();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "quit"}));
}

}  // namespace
}  // namespace eng::test
