// Calling an operation by name on an object's components: argument conversion, operations
// without parameters, the way up through the parents, and resolving same-named objects.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/trace.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/reflect/send_message.hpp"
#include "support/test_engine.hpp"

namespace eng::test {

/// Takes messages of three shapes.
struct Receiver : Component {
    ENG_COMPONENT(Receiver)
    std::vector<std::string> seen;
    // What `pick` was last given, so a test can tell which object a path was resolved to.
    Ref<Object> got;
    void count(int32_t n) { seen.push_back("count " + std::to_string(n)); }
    void poke() { seen.push_back("poke"); }
    void pick(Ref<Object> o) {
        got = o;
        seen.push_back("pick");
    }
    void pair(int32_t, int32_t) { seen.push_back("pair"); }
};
// Messages are looked up by the names given here, so a method of `Receiver` that is not listed
// could not be reached by `send_message`.
ENG_DESCRIBE(Receiver, Component) {
    t.op("count", &Receiver::count);
    t.op("poke", &Receiver::poke);
    t.op("pick", &Receiver::pick);
    t.op("pair", &Receiver::pair);
}

namespace {

// Members are initialised in the order written, and each one uses those above it: the engine, then
// the objects in its scene, then their components. The child carries two receivers so that tests
// can tell "every component" from "the first one"; the parent's receiver shows whether a message
// travelled up.
struct SendMessage : ::testing::Test {
    TestEngine run;
    Object& parent = run.scene().CreateObject("parent");
    Object& child = run.scene().CreateObject("child", &parent);
    Receiver& up = *parent.AddComponent<Receiver>();
    Receiver& first = *child.AddComponent<Receiver>();
    Receiver& second = *child.AddComponent<Receiver>();
    SceneResolver resolver{run.scene()};
};

// The returned flag says whether an operation of that name exists, not whether it ran: "count"
// with null and "pair" with 1 both give true and leave `seen` empty.
TEST_F(SendMessage, ReachesEveryComponentThatHasTheOperation) {
    struct Case {
        const char* op;
        json argument;
        bool found;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"count", 3, true, {"count 3"}},
        {"poke", "ignored", true, {"poke"}},  // takes nothing: called plainly
        {"count", nullptr, true, {}},         // takes one, none given: not called
        {"pair", 1, true, {}},                // takes two: never a message
        {"absent", 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // The receivers are shared by all cases, so each case starts by clearing what the last one
        // left.
        first.seen.clear();
        second.seen.clear();
        EXPECT_EQ(send_message(child, c.op, c.argument, resolver), c.found);
        EXPECT_EQ(first.seen, c.seen);
        EXPECT_EQ(second.seen, c.seen);
    }
    EXPECT_TRUE(up.seen.empty()) << "the parent is not asked";
}

TEST_F(SendMessage, AnArgumentThatDoesNotConvertIsLoggedAndSkipped) {
    // Marks the current end of the trace, so that log entries from building the scene are not
    // counted below.
    const int64_t since = run.engine.trace().next();
    EXPECT_TRUE(send_message(child, "count", "three", resolver));
    EXPECT_TRUE(first.seen.empty());
    // One entry for each of the child's two receivers: a failure in the first does not keep the
    // second from being tried.
    EXPECT_EQ(run.engine.trace().of_kind("log", since).size(), 2u);
}

// The message does not stop at the first object that takes it: the child handles "count 7" and the
// parent still gets it.
TEST_F(SendMessage, UpwardsAsksTheObjectThenEachParent) {
    EXPECT_TRUE(send_message_upwards(child, "count", 7, resolver));
    EXPECT_EQ(first.seen, std::vector<std::string>{"count 7"});
    EXPECT_EQ(up.seen, std::vector<std::string>{"count 7"});
}

// Both objects have the path "/twin". The resolver that is given `later` as a known object must
// choose it; the plain one goes by the path and overwrites `got` with the other twin.
TEST_F(SendMessage, AKnownObjectWinsOverAnotherOfTheSamePath) {
    run.scene().CreateObject("twin");
    Object& later = run.scene().CreateObject("twin");
    send_message(child, "pick", "/twin", SceneResolver(run.scene(), {&later}));
    EXPECT_EQ(first.got.get(), &later);
    send_message(child, "pick", "/twin", resolver);
    EXPECT_NE(first.got.get(), &later) << "by path alone the first of them";
}

}  // namespace
}  // namespace eng::test
