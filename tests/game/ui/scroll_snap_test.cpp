// The snapping list: its points, gliding to the nearest page after a drag, the button
// moves and their ends, a vertical-only view, the page announcements and the pages' looks.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/ui/scroll_rect_snap.hpp"
#include "tests/game/support/game_run.hpp"

namespace game {

/// Hears the page announcements.
struct page_listener : eng::Component {
    ENG_COMPONENT(page_listener)
    std::vector<int32_t> pages;
    void REC_ScrollRectChangeToIndex(int32_t index) { pages.push_back(index); }
};
// Registers the method as an op under its name, so it can be called by that string, as the
// bindings of the fixture below do with theirs.
ENG_DESCRIBE(page_listener, eng::Component) {
    t.op("REC_ScrollRectChangeToIndex", &page_listener::REC_ScrollRectChangeToIndex);
}

namespace {

using Phase = eng::PointerEvent::Phase;

/// A 300-unit view over pages 200 units wide at x = 0, 300 and 600; the content has no width
/// of its own, so nothing holds it at the ends and only the list moves it.
class Snap : public ::testing::Test {
protected:
    // The direction is a parameter because it must be set before the snapping list is added; the
    // vertical fixture overrides this with false.
    void SetUp() override { build(true); }
    void build(bool horizontal) {
        eng::Scene& scene = *run.engine().scene();
        eng::Object& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<eng::RectTransform>();
        canvas.AddComponent<eng::Canvas>();
        // Sits on the canvas, above the view in the tree, where it hears the announcements of a
        // list that has no target of its own.
        listener = canvas.AddComponent<page_listener>();
        view = &scene.CreateObject("view", &canvas);
        view->AddComponent<eng::RectTransform>()->sizeDelta = {300, 300};
        view->AddComponent<eng::Image>();
        eng::Object& c = scene.CreateObject("content", view);
        content = c.AddComponent<eng::RectTransform>();
        content->sizeDelta = {0, 300};
        for (float x : {0.f, 300.f, 600.f}) {
            eng::Object& page = scene.CreateObject("page", &c);
            page.AddComponent<eng::RectTransform>()->anchoredPosition = {x, 0};
            page.AddComponent<eng::Image>();
        }
        scroll = view->AddComponent<eng::ScrollRect>();
        scroll->content = content;
        scroll->movementType = eng::MovementType::Unrestricted;
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        // Makes a list with one binding that names its op but has no target yet, since the
        // snapping list does not exist at this point. The targets are filled in once it does.
        auto bind = [&](const char* op) {
            eng::ButtonBinding b;
            b.op = op;
            return std::vector<eng::ButtonBinding>{b};
        };
        scroll->onDrag = bind("OnDrag");
        scroll->onEndDrag = bind("DragEnd");
        // Made last, as a scene load wakes it with its view and pages in place.
        snap = view->AddComponent<ScrollRectSnap>();
        scroll->onDrag[0].target = snap;
        scroll->onEndDrag[0].target = snap;
    }
    float x() const { return content->anchoredPosition.x; }
    eng::Object& page(size_t i) const { return *content->object().children()[i]; }
    // Eight seconds, because a glide covers a thirtieth of what is left each frame and so slows
    // down near its end. After 480 frames a 600-unit move has about 0.00005 units left, well
    // inside the 0.01 the button test allows.
    void settle() { run.frames(480); }
    /// A player's drag of the content by `dx` units (one unit a pixel on this screen).
    void drag(float dx) {
        const eng::Vec2 start = {960, 540};
        // Each event gets a frame of its own, so press, move and release are handled one after
        // another as from a real pointer.
        auto send = [&](Phase phase, eng::Vec2 at) {
            run.engine().input().add_pointer_event({phase, at, 0});
            run.frames(1);
        };
        send(Phase::Down, start);
        send(Phase::Drag, {start.x + dx, start.y});
        send(Phase::Up, {start.x + dx, start.y});
    }

    test::GameRun run;
    page_listener* listener = nullptr;
    eng::Object* view = nullptr;
    eng::RectTransform* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
    ScrollRectSnap* snap = nullptr;
};

TEST_F(Snap, PointsAreMinusThePagesPositionsAndInertiaIsOff) {
    // A page at x = 300 is in the middle when the content has moved by -300, hence the minus sign.
    EXPECT_EQ(snap->points, (std::vector<float>{0, -300, -600}));
    EXPECT_FALSE(scroll->inertia);
    EXPECT_EQ(snap->scroll.get(), scroll);
}

TEST_F(Snap, TheFirstFrameAnnouncesPageZero) {
    // No page has index -1, so page 0 counts as a change on the first frame and is announced.
    EXPECT_EQ(snap->lastIndex, -1);
    run.frames(1);
    EXPECT_EQ(listener->pages, std::vector<int32_t>{0});
    run.frames(5);
    EXPECT_EQ(listener->pages, std::vector<int32_t>{0}) << "announced once";
}

TEST_F(Snap, ADragEndingAtMinus320GlidesToMinus300AndAnnouncesPageOne) {
    // Lets page 0 be announced before the drag, so the list of pages heard starts with it.
    run.frames(1);
    drag(-320);
    EXPECT_TRUE(snap->LerpH);
    // From -320 the points 0, -300 and -600 are 320, 20 and 280 units away, so page one is the
    // nearest.
    EXPECT_FLOAT_EQ(snap->targetH, -300);
    settle();
    EXPECT_FLOAT_EQ(x(), -300);
    EXPECT_FALSE(snap->LerpH) << "the glide ends on its target";
    EXPECT_EQ(snap->tarIndex, 1);
    EXPECT_EQ(listener->pages, (std::vector<int32_t>{0, 1}));
}

TEST_F(Snap, TheGlideMovesByElasticityTimesTwentyOfTheWayEachFrame) {
    content->anchoredPosition.x = -320;
    snap->DragEnd();
    run.frames(1);
    // One frame covers 0.1*20/60, about 0.033 of the way: of the 20 units left it moves 0.667,
    // from -320 to about -319.333.
    const float t = 0.1f * 20 / 60;
    EXPECT_NEAR(x(), -320 + 20 * t, 1e-3);
    snap->OnDrag();  // a new drag stops it
    EXPECT_FALSE(snap->LerpH);
    const float held = x();
    run.frames(3);
    EXPECT_FLOAT_EQ(x(), held);
}

TEST_F(Snap, FindNearestTakesTheClosestTheFirstOnATieAndZeroForNone) {
    struct Case {
        float f;
        std::vector<float> array;
        int32_t expected;
    };
    // At -150 both neighbours are 150 away and the earlier wins; at -451 page two is nearer, 149
    // against 151. An empty list also gives 0, so the result alone does not prove that such an
    // element exists.
    for (const Case& c : {Case{-320, {0, -300, -600}, 1}, Case{-150, {0, -300, -600}, 0},
                          Case{-451, {0, -300, -600}, 2}, Case{50, {0, -300, -600}, 0},
                          Case{-900, {0, -300, -600}, 2}, Case{3, {}, 0}, Case{1, {2, 0}, 0}}) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(ScrollRectSnap::FindNearest(c.f, c.array), c.expected);
    }
}

TEST_F(Snap, ButtonsStepWithinTheListAndStopAtItsEnds) {
    struct Step {
        const char* move;
        int32_t expected;
    };
    // Each move starts where the last one ended. The final step shows that an index past the end
    // is ignored and not limited to the last page, which would give 2.
    const Step steps[] = {{"previous", 0}, {"next", 1}, {"next", 2},
                          {"next", 2},     {"to 0", 0}, {"to 7", 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.move);
        const std::string m = s.move;
        if (m == "previous") snap->MovePrevious();
        if (m == "next") snap->MoveNext();
        if (m == "to 0") snap->MoveTo(0);
        if (m == "to 7") snap->MoveTo(7);
        settle();
        EXPECT_EQ(snap->tarIndex, s.expected);
        EXPECT_NEAR(x(), snap->points[static_cast<size_t>(s.expected)], 0.01);
    }
}

TEST_F(Snap, AButtonsPageHoldsWhateverThePositionUntilTheNextDrag) {
    snap->MoveTo(2);
    // By position alone the nearest page would still be 0, so index 2 can come only from the
    // button's move.
    run.frames(2);  // the content is still near page 0
    EXPECT_EQ(snap->tarIndex, 2);
    snap->OnDrag();
    run.frames(1);
    EXPECT_NE(snap->tarIndex, 2) << "the position decides again";
}

TEST_F(Snap, TheMiddlePageShowsFullyAndTheOthersShrinkAndFade) {
    EXPECT_FLOAT_EQ(page(0).localScale.x, 1.0f) << "set at once at creation";
    EXPECT_FLOAT_EQ(page(1).localScale.x, 0.7f);
    snap->MoveNext();
    settle();
    EXPECT_FLOAT_EQ(page(1).localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(page(1).localScale.y, 1.0f);
    EXPECT_FLOAT_EQ(page(0).localScale.x, 0.7f);
    EXPECT_FLOAT_EQ(page(2).localScale.x, 0.7f);
    // The scale snaps to its end value and can be compared closely, while the colour is given some
    // room.
    EXPECT_NEAR(page(1).GetComponent<eng::Image>()->color.a, 1.0f, 0.01);
    EXPECT_NEAR(page(0).GetComponent<eng::Image>()->color.a, 0.2f, 0.01);
}

TEST_F(Snap, TheScaleApproachesByEightTimesTheFrameTimeThenSnaps) {
    snap->MoveNext();
    run.frames(1);
    // A step is 8/60, about 0.133, of the 0.3 between the two sizes: page one grows from 0.7 to
    // 0.74 and page zero shrinks from 1.0 to 0.96.
    const float step = 8.f / 60;
    EXPECT_NEAR(page(1).localScale.x, 0.7f + 0.3f * step, 1e-5);
    EXPECT_NEAR(page(0).localScale.x, 1.0f - 0.3f * step, 1e-5);
}

TEST_F(Snap, WithATargetOnlyTheTargetHears) {
    // Created outside the canvas, so it is not above the view and can hear the list only by being
    // its target.
    auto* other = run.engine().scene()->CreateObject("other").AddComponent<page_listener>();
    snap->target = other;
    run.frames(1);
    EXPECT_EQ(other->pages, std::vector<int32_t>{0});
    EXPECT_TRUE(listener->pages.empty());
}

class VerticalSnap : public Snap {
protected:
    void SetUp() override { build(false); }
};

TEST_F(VerticalSnap, IgnoresDragEndsAndButtonMoves) {
    // Twenty units off the nearest point, where a horizontal list would glide, so a position that
    // stays put shows that nothing was started.
    content->anchoredPosition.x = -320;
    snap->DragEnd();
    EXPECT_FALSE(snap->LerpH);
    snap->MoveNext();
    snap->MoveTo(2);
    EXPECT_FALSE(snap->isMovingByButton);
    EXPECT_FALSE(snap->LerpH);
    run.frames(5);
    EXPECT_FLOAT_EQ(x(), -320);
}

}  // namespace
}  // namespace game
