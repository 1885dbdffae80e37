// Contacts: when each callback comes, to whom, and with which collider.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "support/test_engine.hpp"

namespace eng::test {
namespace {

using ::testing::UnorderedElementsAre;
using Log = std::vector<std::string>;

/// Writes "<own name> <event> <other's name>/<other's tag>".
struct ContactLog : Component {
    // The log is held by reference: the ContactLogs of a test write into one list, so its order
    // also shows who was told first.
    explicit ContactLog(Log& log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& other) override { note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { note("exit", other); }
    // There is no counterpart for the end of a solid contact, so when two solids part the log
    // stays empty.
    void OnCollisionEnter2D(Collider2D& other) override { note("collide", other); }
    void note(const char* what, Collider2D& other) {
        log_.push_back(object().name() + " " + what + " " + other.object().name() + "/" +
                       other.tag());
    }
    Log& log_;
};

struct PhysicsContacts : ::testing::Test {
    TestEngine t;
    Log log;

    /// A unit box at (x, y), logging its contacts; with a body when `type` is given.
    Object& box(const std::string& name, float x, float y, bool trigger,
                std::optional<RigidbodyType2D> type = std::nullopt) {
        Object& o = t.scene().CreateObject(name);
        // A tag derived from the name lets every logged line show that the callback received the
        // other party's collider and not the object's own.
        o.set_tag(name + "_tag");
        o.localPosition = {x, y, 0};
        if (type) {
            auto* body = o.AddComponent<Rigidbody2D>();
            body->bodyType = *type;
            // Without gravity a body stays where the test puts it; a test that wants a fall turns
            // it on again.
            body->gravityScale = 0;
        }
        o.AddComponent<BoxCollider2D>()->isTrigger = trigger;
        o.AddComponent(std::make_unique<ContactLog>(log));
        return o;
    }
    // Hands over the lines so far and leaves the log empty, so the next check sees only what came
    // after this one.
    Log take() { return std::exchange(log, {}); }
};

TEST_F(PhysicsContacts, NoContactThenTriggerEnterOnBothWithTheOtherCollider) {
    Object& zone = box("zone", 0, 0, true);
    Object& hero = box("hero", 1.2f, 0, false, RigidbodyType2D::Dynamic);
    // Two unit boxes overlap once their centres are less than 1 apart. From 1.2 the hero is at 1.1
    // after two frames, still clear, and at 0.8 after eight, inside the zone.
    hero.GetComponent<Rigidbody2D>()->velocity = {-3, 0};  // 0.05 a frame
    t.frames(2);
    EXPECT_TRUE(log.empty());
    t.frames(6);
    EXPECT_EQ(take(), (Log{"zone enter hero/hero_tag", "hero enter zone/zone_tag"}));
    EXPECT_LT(hero.localPosition.x, 1.0f);  // the body wrote its position back
    t.frames(5);
    EXPECT_TRUE(log.empty());  // staying inside reports nothing more
    (void)zone;
}

TEST_F(PhysicsContacts, TeleportedObjectsEnterAndLeave) {
    box("zone", 0, 0, true);
    Object& hero = box("hero", 5, 0, false, RigidbodyType2D::Dynamic);
    t.frames(1);
    hero.localPosition = {0.2f, 0, 0};
    // Writing a position reports nothing by itself; the contact is found when the next frame steps
    // the physics.
    EXPECT_TRUE(log.empty());  // nothing until the step
    t.frames(1);
    EXPECT_EQ(take(), (Log{"zone enter hero/hero_tag", "hero enter zone/zone_tag"}));
    // Five units away from the zone's centre, far beyond the 1 unit at which the boxes part.
    hero.localPosition = {5, 0, 0};
    t.frames(1);
    EXPECT_EQ(take(), (Log{"zone exit hero/hero_tag", "hero exit zone/zone_tag"}));
}

TEST_F(PhysicsContacts, SolidCollisionBeginsOnceAndTheBoxRestsOnTheGround) {
    box("ground", 0, 0, false);
    Object& crate = box("crate", 0, 1.5f, false, RigidbodyType2D::Dynamic);
    // Undoes the zero that box() sets, so the crate can fall.
    crate.GetComponent<Rigidbody2D>()->gravityScale = 1;
    // Two seconds: the half unit of fall takes about a third of one, and the rest shows that lying
    // on the ground does not repeat the callback.
    t.frames(120);
    EXPECT_EQ(take(), (Log{"ground collide crate/crate_tag", "crate collide ground/ground_tag"}));
    // Half of each box gives a resting height of 0.5 + 0.5 = 1; the tolerance leaves room for the
    // small gap or overlap the solver allows.
    EXPECT_NEAR(crate.localPosition.y, 1.0f, 0.03f);
}

TEST_F(PhysicsContacts, SwitchingTriggerAndSolidChangesTheCallback) {
    box("ground", 0, 0, false);
    // At 0.9 the coin overlaps the ground by 0.1, so the contact exists from the first frame.
    Object& coin = box("coin", 0, 0.9f, false, RigidbodyType2D::Dynamic);
    t.frames(1);
    EXPECT_EQ(take(), (Log{"ground collide coin/coin_tag", "coin collide ground/ground_tag"}));
    auto* collider = coin.GetComponent<BoxCollider2D>();
    collider->isTrigger = true;
    t.frames(1);
    // The solid contact ends here as well, but ContactLog has no callback for that, so only the
    // trigger's enter shows.
    EXPECT_EQ(take(), (Log{"ground enter coin/coin_tag", "coin enter ground/ground_tag"}));
    collider->isTrigger = false;
    t.frames(1);
    // Both parties hear the end of the old trigger contact before either hears the start of the
    // solid one, all in one frame.
    EXPECT_EQ(take(), (Log{"ground exit coin/coin_tag", "coin exit ground/ground_tag",
                           "ground collide coin/coin_tag", "coin collide ground/ground_tag"}));
}

TEST_F(PhysicsContacts, InactiveObjectGetsNoContactsUntilActivated) {
    box("zone", 0, 0, true);
    Object& hero = box("hero", 0, 0, false, RigidbodyType2D::Dynamic);
    // Switched off before the first frame, so the overlap has not yet been reported to anyone.
    hero.SetActive(false);
    t.frames(3);
    EXPECT_TRUE(log.empty());
    hero.SetActive(true);
    t.frames(1);
    EXPECT_EQ(take(), (Log{"zone enter hero/hero_tag", "hero enter zone/zone_tag"}));
}

// None means a collider without any Rigidbody2D, which is not the same setup as a Static body.
enum class Kind { None, Static, Kinematic, Dynamic };

struct Meeting {
    Kind a;
    bool a_trigger;
    Kind b;
    bool b_trigger;
    const char* seen;  // what `a` reports, "" for nothing
};

class PhysicsMeeting : public PhysicsContacts, public ::testing::WithParamInterface<Meeting> {};

TEST_P(PhysicsMeeting, TriggersMeetWhateverMovesSolidsNeedADynamicBody) {
    const Meeting& m = GetParam();
    // An empty result makes box() leave out the Rigidbody2D altogether.
    auto body = [](Kind k) -> std::optional<RigidbodyType2D> {
        if (k == Kind::Static) return RigidbodyType2D::Static;
        if (k == Kind::Kinematic) return RigidbodyType2D::Kinematic;
        if (k == Kind::Dynamic) return RigidbodyType2D::Dynamic;
        return std::nullopt;
    };
    box("a", 0, 0, m.a_trigger, body(m.a));
    box("b", 0.5f, 0, m.b_trigger, body(m.b));
    t.frames(2);
    // Cuts the event out of the first line. In "a enter b/b_tag" the event starts at index 2 and
    // the next space is at 7, so 5 characters are taken: "enter". This relies on the names being
    // one letter long.
    const std::string seen = log.empty() ? "" : log.front().substr(2, log.front().find(' ', 2) - 2);
    EXPECT_EQ(seen, m.seen);
}

// The rows for None against Kinematic show the rule: two solids report nothing, while making
// either one a trigger gives "enter". Two triggers without a kinematic or dynamic body between
// them report nothing either.
INSTANTIATE_TEST_SUITE_P(
    PhysicsMatrix, PhysicsMeeting,
    ::testing::Values(Meeting{Kind::None, false, Kind::None, true, ""},
                      Meeting{Kind::None, true, Kind::Static, true, ""},
                      Meeting{Kind::None, true, Kind::Kinematic, false, "enter"},
                      Meeting{Kind::None, false, Kind::Kinematic, true, "enter"},
                      Meeting{Kind::None, false, Kind::Kinematic, false, ""},
                      Meeting{Kind::Kinematic, true, Kind::Kinematic, false, "enter"},
                      Meeting{Kind::Kinematic, false, Kind::Kinematic, false, ""},
                      Meeting{Kind::Dynamic, false, Kind::None, false, "collide"},
                      Meeting{Kind::Dynamic, false, Kind::Static, true, "enter"},
                      Meeting{Kind::Dynamic, true, Kind::None, false, "enter"},
                      Meeting{Kind::Dynamic, false, Kind::Kinematic, false, "collide"},
                      Meeting{Kind::Dynamic, false, Kind::Dynamic, false, "collide"}));

// The same meetings after both parties stood still for a second, long enough for the
// bodies that may sleep to fall asleep: the contact still begins when one is moved onto the
// other, by code (at once, or a step every frame as an animation moves it) or by its
// velocity, and ends when it is moved away.
struct LateMeeting {
    const char* name;
    Kind a;
    bool a_trigger;
    Kind b;
    bool b_trigger;
    // TeleportA and TeleportB set a position once, WalkA sets a new one every frame, and DriveB
    // leaves the motion to the velocity, so it needs a row in which b has a body.
    enum class Move { TeleportA, TeleportB, WalkA, DriveB } move;
    const char* seen;  // what `a` reports, "" for nothing
    friend void PrintTo(const LateMeeting& m, std::ostream* os) { *os << m.name; }
};

class PhysicsLateMeeting : public PhysicsContacts,
                           public ::testing::WithParamInterface<LateMeeting> {};

TEST_P(PhysicsLateMeeting, SleepingPartiesStillMeetWhatIsMovedOntoThem) {
    const LateMeeting& m = GetParam();
    auto body = [](Kind k) -> std::optional<RigidbodyType2D> {
        if (k == Kind::Static) return RigidbodyType2D::Static;
        if (k == Kind::Kinematic) return RigidbodyType2D::Kinematic;
        if (k == Kind::Dynamic) return RigidbodyType2D::Dynamic;
        return std::nullopt;
    };
    Object& a = box("a", 0, 0, m.a_trigger, body(m.a));
    // The centres are 6 apart, which leaves a gap of 5 between the unit boxes.
    Object& b = box("b", 6, 0, m.b_trigger, body(m.b));
    t.frames(60);
    // A line logged already would be mistaken for the result of the move, so the test stops here.
    ASSERT_TRUE(log.empty());
    // Reading the event also empties the log through take(), so the second call below reports only
    // what followed the first.
    const auto seen = [&] {
        const Log got = take();
        return got.empty() ? std::string() : got.front().substr(2, got.front().find(' ', 2) - 2);
    };
    using Move = LateMeeting::Move;
    // Half a unit short of b at 6, so the boxes overlap by half their width.
    if (m.move == Move::TeleportA) a.localPosition = {5.5f, 0, 0};
    if (m.move == Move::TeleportB) b.localPosition = {0.5f, 0, 0};
    // 12 units a second are 0.2 a frame: the boxes meet after about 25 frames, and after the 30
    // run below b has covered the whole 6 units.
    if (m.move == Move::DriveB) b.GetComponent<Rigidbody2D>()->velocity = {-12, 0};
    if (m.move == Move::WalkA)
        for (int step = 1; step < 30; ++step) {
            // Each step is about 0.18 units. The boxes first overlap at step 28, where a is at
            // 5.13, so the enter is logged inside this loop and waits there until seen() is
            // called.
            a.localPosition = {5.5f * static_cast<float>(step) / 30, 0, 0};
            t.frames(1);
        }
    // The thirtieth step; its frame is the single one run on the next line.
    if (m.move == Move::WalkA) a.localPosition = {5.5f, 0, 0};
    t.frames(m.move == Move::DriveB ? 30 : 1);
    // Stops b, so that its velocity does not go on moving it while the leaving is checked.
    if (m.move == Move::DriveB) b.GetComponent<Rigidbody2D>()->velocity = {};
    EXPECT_EQ(seen(), m.seen);
    // A pair that never met has no contact to end.
    if (!*m.seen) return;
    // Clear of a in either place it can be by now, 0 or 5.5.
    b.localPosition = {-20, 0, 0};
    t.frames(1);
    // Only a contact with a trigger in it logs its end; for two solids the log would stay empty.
    EXPECT_EQ(seen(), m.a_trigger || m.b_trigger ? "exit" : "");
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsMatrix, PhysicsLateMeeting,
    ::testing::Values(LateMeeting{"trigger moved onto a still kinematic solid", Kind::None, true,
                                  Kind::Kinematic, false, LateMeeting::Move::TeleportA, "enter"},
                      LateMeeting{"trigger walked onto a still kinematic solid", Kind::None, true,
                                  Kind::Kinematic, false, LateMeeting::Move::WalkA, "enter"},
                      LateMeeting{"trigger walked onto a still dynamic body", Kind::None, true,
                                  Kind::Dynamic, false, LateMeeting::Move::WalkA, "enter"},
                      LateMeeting{"kinematic solid moved onto a trigger", Kind::None, true,
                                  Kind::Kinematic, false, LateMeeting::Move::TeleportB, "enter"},
                      LateMeeting{"kinematic solid driving into a trigger", Kind::None, true,
                                  Kind::Kinematic, false, LateMeeting::Move::DriveB, "enter"},
                      LateMeeting{"solid moved onto a trigger on a still kinematic body",
                                  Kind::Kinematic, true, Kind::None, false,
                                  LateMeeting::Move::TeleportB, "enter"},
                      LateMeeting{"trigger on a kinematic body moved onto a solid", Kind::None,
                                  false, Kind::Kinematic, true, LateMeeting::Move::TeleportB,
                                  "enter"},
                      LateMeeting{"dynamic body moved onto a trigger", Kind::None, true,
                                  Kind::Dynamic, false, LateMeeting::Move::TeleportB, "enter"},
                      LateMeeting{"trigger moved onto a still dynamic body", Kind::None, true,
                                  Kind::Dynamic, false, LateMeeting::Move::TeleportA, "enter"},
                      LateMeeting{"two triggers on no body never meet", Kind::None, true,
                                  Kind::None, true, LateMeeting::Move::TeleportB, ""},
                      LateMeeting{"trigger moved onto a static body's trigger", Kind::None, true,
                                  Kind::Static, true, LateMeeting::Move::TeleportA, ""}));

struct Removal {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; they get the
    // scene and the object as arguments.
    void (*remove)(Scene&, Object&);
    friend void PrintTo(const Removal& r, std::ostream* os) { *os << r.name; }
};

class PhysicsRemoval : public PhysicsContacts, public ::testing::WithParamInterface<Removal> {};

// All three objects overlap, so removing pile ends two contacts, with zone and with hero, while
// the one between zone and hero goes on.
TEST_P(PhysicsRemoval, TheActivePartyGetsItsExitAtOnceTheRemovedOneNothing) {
    box("zone", 0, 0, true);
    Object& pile = box("pile", 0, 0, true, RigidbodyType2D::Kinematic);
    Object& hero = box("hero", 0.5f, 0, false, RigidbodyType2D::Dynamic);
    t.frames(1);
    take();
    GetParam().remove(t.scene(), pile);
    // Checked without running a frame, since the exits must come from the removal itself. The
    // order in which the two remaining parties are told is left open.
    EXPECT_THAT(take(), UnorderedElementsAre("zone exit pile/pile_tag", "hero exit pile/pile_tag"));
    // Later steps must neither repeat the exits nor report the lasting contact between zone and
    // hero again.
    t.frames(2);
    EXPECT_TRUE(log.empty());
    (void)hero;
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWays, PhysicsRemoval,
    ::testing::Values(Removal{"deactivated", [](Scene&, Object& o) { o.SetActive(false); }},
                      Removal{"destroyed", [](Scene& s, Object& o) { s.Destroy(o); }},
                      Removal{"parent_deactivated",
                              [](Scene& s, Object& o) {
                                  Object& parent = s.CreateObject("parent");
                                  o.set_parent(&parent);
                                  // The pile's own flag stays on; it becomes inactive only through
                                  // its new parent.
                                  parent.SetActive(false);
                              }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsContacts, DeactivatingTwoTouchingSiblingsTogetherTellsNeither) {
    Object& group = t.scene().CreateObject("group");
    box("a", 0, 0, true).set_parent(&group);
    box("b", 0, 0, false, RigidbodyType2D::Dynamic).set_parent(&group);
    t.frames(1);
    take();
    // An exit goes to a party that is still active. Both are switched off by this one call, so
    // neither may be told, even if one of them is handled before the other.
    group.SetActive(false);
    EXPECT_TRUE(log.empty());
}

/// Deactivates whatever enters it: the world changes inside the callback.
struct Breaker : Component {
    // Runs while the step's contacts are still being reported, so the object it switches off may
    // have a callback of its own waiting.
    void OnTriggerEnter2D(Collider2D& other) override { other.object().SetActive(false); }
};

TEST_F(PhysicsContacts, CallbacksMayChangeTheWorld) {
    Object& zone = box("zone", 0, 0, true);
    // Added after the ContactLog, so the zone's enter is logged before the hero is switched off.
    zone.AddComponent(std::make_unique<Breaker>());
    Object& hero = box("hero", 0, 0, false, RigidbodyType2D::Dynamic);
    t.frames(1);
    EXPECT_FALSE(hero.active());
    // The zone gets its exit as soon as Breaker acts. The hero's own enter is missing because it
    // was inactive before its turn came.
    EXPECT_EQ(take(), (Log{"zone enter hero/hero_tag", "zone exit hero/hero_tag"}));
    // The hero still lies in the zone, so the whole sequence has to happen again, with nothing
    // left over from the first round.
    hero.SetActive(true);
    t.frames(1);
    EXPECT_EQ(take(), (Log{"zone enter hero/hero_tag", "zone exit hero/hero_tag"}));
}

TEST_F(PhysicsContacts, ChildColliderRidesOnItsParentsBodyAndReportsOnItsOwnObject) {
    box("pile", 0, 0, true);
    Object& hero = t.scene().CreateObject("hero");
    hero.localPosition = {1.9f, 0, 0};
    auto* body = hero.AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    Object& hitbox = t.scene().CreateObject("hitbox", &hero);
    hitbox.set_tag("attack_col");
    // Hero at 1.9 and an offset of -1 put the circle at 0.9; with a radius of 0.25 its left edge
    // is at 0.65, and the pile's edge is at 0.5.
    hitbox.localPosition = {-1, 0, 0};
    auto* circle = hitbox.AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = 0.25f;
    hitbox.AddComponent(std::make_unique<ContactLog>(log));
    t.frames(1);
    // The hitbox has no body of its own, so its collider belongs to the one on the parent.
    EXPECT_EQ(circle->attachedRigidbody(), body);
    EXPECT_TRUE(log.empty());
    body->velocity = {-6, 0};  // the hitbox reaches the pile's edge after 0.15 units
    // 6 units a second are 0.1 a frame: the edge moves from 0.65 to 0.55, still short of the pile,
    // and passes 0.5 in the frame after.
    t.frames(1);
    EXPECT_TRUE(log.empty());
    t.frames(3);
    // The pile is given the hitbox's name and tag, not those of the hero that carries the body.
    EXPECT_EQ(take(), (Log{"pile enter hitbox/attack_col", "hitbox enter pile/pile_tag"}));
}

TEST_F(PhysicsContacts, ResizingKeepsTheContactAndShrinkingAwayEndsIt) {
    box("zone", 0, 0, true);
    Object& hero = box("hero", 0.9f, 0, false, RigidbodyType2D::Dynamic);
    t.frames(1);
    take();
    // The hero's left edge moves from 0.4 to 0.15, still inside the zone, so a change of size must
    // not show up as an exit and a new enter.
    hero.GetComponent<BoxCollider2D>()->size = {1.5f, 1};
    t.frames(1);
    EXPECT_TRUE(log.empty());
    // Scale multiplies the collider's size: 1.5 * 0.2 = 0.3 wide, which puts the left edge at
    // 0.75, beyond the zone's edge at 0.5, without the hero moving.
    hero.localScale = {0.2f, 1, 1};
    t.frames(1);
    EXPECT_EQ(take(), (Log{"zone exit hero/hero_tag", "hero exit zone/zone_tag"}));
}

}  // namespace
}  // namespace eng::test
