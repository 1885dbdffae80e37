// The notification center: observers called by the notification's name in registration
// order, once each, with the posted component or the whole record; names without
// observers; destroyed observers dropped.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/trace.hpp"
#include "game/ui/notification_center.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {

/// Answers three notifications and writes what reached it into a shared log.
struct notice_probe : eng::Component {
    ENG_COMPONENT(notice_probe)
    std::vector<std::string>* log = nullptr;
    // A copy of the whole record, kept so that a test can look at it after the post has returned.
    Notification last;
    eng::Ref<eng::Component> received;

    // Writes lines such as "b.Ping", so one shared log shows both who was called and in what
    // order. Without a log set it writes nothing.
    void note(const std::string& what) {
        if (log) log->push_back(object().name() + "." + what);
    }
    void Ping(const Notification& n) {
        last = n;
        note("Ping");
    }
    void Take(eng::Ref<eng::Component> c) {
        received = c;
        note("Take");
    }
    void Bare() { note("Bare"); }
};
// The names given here are what observers register under; the center calls an operation by the
// notification's name. The three differ in what they accept: the record, a component, or nothing.
ENG_DESCRIBE(notice_probe, eng::Component) {
    t.op("Ping", &notice_probe::Ping);
    t.op("Take", &notice_probe::Take);
    t.op("Bare", &notice_probe::Bare);
}

namespace {

class Notifications : public ::testing::Test {
protected:
    notice_probe& probe(const std::string& name, eng::Object* parent = nullptr) {
        auto* p = run.engine().scene()->CreateObject(name, parent).AddComponent<notice_probe>();
        p->log = &log;
        return *p;
    }
    // Texts the engine logged to its trace, not to be confused with the member `log`, which the
    // probes write.
    std::vector<std::string> logs() {
        std::vector<std::string> lines;
        for (const auto& e : run.engine().trace().of_kind("log"))
            lines.push_back(e["text"].get<std::string>());
        return lines;
    }

    test::GameRun run;
    NotificationCenter& center = *NotificationCenter::DefaultCenter();
    // The probes hold a pointer to this. Members are destroyed in reverse order, so it goes before
    // `run`, and a probe must not write to it while the game is torn down.
    std::vector<std::string> log;
};

TEST_F(Notifications, TheDefaultCenterIsOneObjectNamedForIt) {
    EXPECT_EQ(center.object().name(), "Default Notification Center");
    EXPECT_EQ(NotificationCenter::DefaultCenter(), &center);
}

// Registering b before a rules out calls sorted by name. The third registration names a sender,
// yet it still counts as the same observer and leaves the list at two.
TEST_F(Notifications, ObserversAreCalledInRegistrationOrderAndADuplicateOnce) {
    notice_probe& b = probe("b");
    notice_probe& a = probe("a");
    center.AddObserver(&b, "Ping");
    center.AddObserver(&a, "Ping");
    center.AddObserver(&b, "Ping", &a);  // the sender form, and a duplicate
    center.PostNotification(&a, "Ping");
    EXPECT_EQ(log, (std::vector<std::string>{"b.Ping", "a.Ping"}));
    EXPECT_EQ(center.observers("Ping").size(), 2u);
}

TEST_F(Notifications, TheRecordCarriesSenderNameAndData) {
    notice_probe& sender = probe("sender");
    notice_probe& o = probe("o");
    center.AddObserver(&o, "Ping");
    struct Case {
        const char* name;
        std::function<void()> post;
        eng::json data;
        std::string text;
    };
    // Each way of posting fills a different part of the record: data only when it is passed, the
    // text only from the string form or a ready-made record. What is not given stays null or
    // empty.
    const Case cases[] = {
        {"plain", [&] { center.PostNotification(&sender, "Ping"); }, nullptr, ""},
        {"data",
         [&] {
             center.PostNotification(&sender, "Ping", eng::json{{"coins", 5}});
         },
         eng::json{{"coins", 5}}, ""},
        {"string", [&] { center.PostNotificationWithString(&sender, "Ping", "hello"); }, nullptr,
         "hello"},
        {"record",
         [&] { center.PostNotification(Notification(&sender, "Ping", std::string("x"))); }, nullptr,
         "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each post, so a case cannot pass on the record left by the one before it.
        o.last = {};
        c.post();
        EXPECT_EQ(o.last.name, "Ping");
        EXPECT_EQ(o.last.sender.get(), &sender);
        EXPECT_EQ(o.last.data, c.data);
        EXPECT_EQ(o.last.quickAccessString, c.text);
    }
}

// The two twins have the same name and parent, so finding the component again by its path could
// yield the first. Expecting the second shows that the very component posted arrives.
TEST_F(Notifications, APostedComponentIsTheArgumentEvenAmongSameNamedCopies) {
    notice_probe& o = probe("o");
    probe("twin");
    notice_probe& twin = probe("twin");  // the second of two objects with one path
    center.AddObserver(&o, "Take");
    center.PostNotificationWithObject(nullptr, "Take", &twin);
    EXPECT_EQ(o.received.get(), &twin);
}

TEST_F(Notifications, AnOperationWithoutParametersIsCalledPlainly) {
    notice_probe& o = probe("o");
    center.AddObserver(&o, "Bare");
    // The string has nowhere to go, since Bare takes no parameter; the call must still be made.
    center.PostNotificationWithString(nullptr, "Bare", "ignored");
    EXPECT_EQ(log, std::vector<std::string>{"o.Bare"});
}

TEST_F(Notifications, AnObserverWithoutTheOperationIsSkippedQuietly) {
    notice_probe& o = probe("o");
    // Registered first, so the post must get past an observer that cannot answer and still reach
    // o. The trace may not grow by a single line.
    center.AddObserver(&center, "Ping");  // the center has no Ping
    center.AddObserver(&o, "Ping");
    const size_t before = logs().size();
    center.PostNotification(nullptr, "Ping");
    EXPECT_EQ(log, std::vector<std::string>{"o.Ping"});
    EXPECT_EQ(logs().size(), before);
}

TEST_F(Notifications, RemovingTheLastObserverRemovesTheName) {
    notice_probe& a = probe("a");
    notice_probe& b = probe("b");
    center.AddObserver(&a, "Ping");
    center.AddObserver(&b, "Ping");
    center.RemoveObserver(&a, "Ping");
    // The name stays while b is still registered and goes with the last observer, so no empty
    // lists are left behind. Posting to the vanished name must then do nothing.
    EXPECT_EQ(center.notifications.count("Ping"), 1u);
    center.RemoveObserver(&b, "Ping");
    EXPECT_EQ(center.notifications.count("Ping"), 0u);
    center.PostNotification(nullptr, "Ping");
    EXPECT_TRUE(log.empty());
    center.RemoveObserver(&a, "Never");  // a name never registered: nothing happens
}

TEST_F(Notifications, ADestroyedObserverIsSkippedAndDropped) {
    notice_probe& a = probe("a");
    notice_probe& gone = probe("gone");
    notice_probe& b = probe("b");
    for (notice_probe* p : {&a, &gone, &b}) center.AddObserver(p, "Ping");
    // Destroyed without being removed from the center, as happens when an object simply goes away.
    // The post must skip it and also shorten the list, keeping a before b.
    run.engine().scene()->Destroy(gone.object());
    center.PostNotification(nullptr, "Ping");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Ping", "b.Ping"}));
    const auto left = center.observers("Ping");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].get(), &a);
    EXPECT_EQ(left[1].get(), &b);
}

// An empty name registers nothing and calls nobody, but unlike a missing operation it is reported,
// with a separate line for adding and for posting.
TEST_F(Notifications, EmptyNamesAreRefusedWithTheirLines) {
    notice_probe& o = probe("o");
    center.AddObserver(&o, "");
    EXPECT_TRUE(center.notifications.empty());
    center.PostNotification(nullptr, "");
    const auto lines = logs();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Null name specified for notification in AddObserver."),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Null name sent to PostNotification."),
              lines.end());
}

// Leaving gives up the place in the order: a, b becomes b when a is removed, then b, a when it
// returns.
TEST_F(Notifications, RegisteringAgainAfterLeavingPutsAnObserverLast) {
    notice_probe& a = probe("a");
    notice_probe& b = probe("b");
    center.AddObserver(&a, "Ping");
    center.AddObserver(&b, "Ping");
    center.RemoveObserver(&a, "Ping");
    center.AddObserver(&a, "Ping");
    center.PostNotification(nullptr, "Ping");
    EXPECT_EQ(log, (std::vector<std::string>{"b.Ping", "a.Ping"}));
}

}  // namespace
}  // namespace game
