// The scroll view: dragging its content along the allowed axes, its drag events, the ends
// (elastic, clamped) and coasting after a release.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui_test_scene.hpp"

namespace eng::test {

/// Records the drag events its bindings deliver.
struct DragLog : Component {
    ENG_COMPONENT(DragLog)
    std::vector<std::string> seen;
    void begin() { seen.push_back("begin"); }
    void drag() { seen.push_back("drag"); }
    void end() { seen.push_back("end"); }
};
// The strings registered here are what a ButtonBinding's `op` is matched against, so they must
// stay equal to the names that bind_events passes.
ENG_DESCRIBE(DragLog, Component) {
    t.op("begin", &DragLog::begin);
    t.op("drag", &DragLog::drag);
    t.op("end", &DragLog::end);
}

namespace {

using Phase = PointerEvent::Phase;
using Names = std::vector<std::string>;

// The members are initialised in the order they are declared, and each builds on the ones above
// it. The canvas needs `ui`, the content hangs under `view_object`, and make_view uses both
// `view_object` and `content`, so moving `view` up would read references that are not bound yet.
struct ScrollView : ::testing::Test {
    UiScene ui;  // 1920 × 1080, one canvas unit per pixel
    Canvas& canvas = ui.canvas("Canvas");
    Object& view_object = ui.widget(canvas, "view", {.size = {400, 200}});
    RectTransform& content =
        *ui.widget(view_object, "content", {.size = {1200, 200}}).GetComponent<RectTransform>();
    ScrollRect& view = make_view();
    DragLog& log = *canvas.object().AddComponent<DragLog>();

    ScrollRect& make_view() {
        view_object.AddComponent<Image>();
        auto& v = *view_object.AddComponent<ScrollRect>();
        v.content = &content;
        return v;
    }
    // Points the view's three drag events at `log`. Only the tests that check event order call
    // this; in the others `log.seen` stays empty.
    void bind_events() {
        auto binding = [&](const char* op) {
            ButtonBinding b;
            b.target = &log;
            b.op = op;
            return std::vector<ButtonBinding>{b};
        };
        view.onBeginDrag = binding("begin");
        view.onDrag = binding("drag");
        view.onEndDrag = binding("end");
    }
    // Queues one event and runs one frame, so a Down, a Drag and an Up never share a frame.
    void send(Phase phase, Vec2 at) {
        ui.engine.input().add_pointer_event({phase, at, 0});
        ui.frames(1);
    }
    /// Presses the middle of the view, moves by `by` screen pixels in `steps` moves, lets go.
    void drag(Vec2 by, int steps = 1) {
        const Vec2 start = {960, 540};
        send(Phase::Down, start);
        // The steps are equal fractions of `by`: {-90, 0} in 3 steps moves to x = 930, 900 and
        // 870. The last step already lands on the end point, so the Up that follows adds no
        // movement. `steps` must be at least 1, or no move is sent at all.
        for (int i = 1; i <= steps; ++i)
            send(Phase::Drag, start + by * (static_cast<float>(i) / static_cast<float>(steps)));
        send(Phase::Up, start + by);
    }
};

struct AxisCase {
    const char* name;
    bool horizontal, vertical;
    Vec2 expected;  // the content after a drag of (-100, -50) screen pixels (up is -y)
};

class ScrollAxes : public ScrollView, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ScrollAxes, TheContentFollowsTheDragAlongTheAllowedAxesOnly) {
    const AxisCase& c = GetParam();
    // The content is exactly as high as the view, so any vertical move takes it past an end.
    // Unrestricted movement keeps the ends out of the result, and switching inertia off stops the
    // content from moving on after the release.
    view.movementType = MovementType::Unrestricted;
    view.inertia = false;
    view.horizontal = c.horizontal;
    view.vertical = c.vertical;
    drag({-100, -50});
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, c.expected.x);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Axes, ScrollAxes,
                         ::testing::Values(AxisCase{"both", true, true, {-100, 50}},
                                           AxisCase{"horizontal", true, false, {-100, 0}},
                                           AxisCase{"vertical", false, true, {0, 50}},
                                           AxisCase{"neither", false, false, {0, 0}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ScrollView, ADragRunsBeginOnceEveryMoveAndEndOnce) {
    bind_events();
    drag({-90, 0}, 3);
    EXPECT_EQ(log.seen, (Names{"begin", "drag", "drag", "drag", "end"}));
}

TEST_F(ScrollView, APressWithoutAMoveIsNoDrag) {
    bind_events();
    send(Phase::Down, {960, 540});
    send(Phase::Up, {960, 540});
    EXPECT_TRUE(log.seen.empty());
    EXPECT_FALSE(view.dragging());
}

TEST_F(ScrollView, PastTheEndAnElasticViewGivesLessAndSpringsBack) {
    view.inertia = false;
    // The content's left edge starts at the view's: a drag to the right pulls it past.
    content.anchoredPosition.x = 400;
    ui.frames(1);
    ASSERT_FLOAT_EQ(view.outside().x, 0);
    send(Phase::Down, {960, 540});
    send(Phase::Drag, {1160, 540});
    // The pointer travels 200 pixels, which is 200 units here. The content must follow, but by
    // less than that.
    const float stretched = content.anchoredPosition.x - 400;
    EXPECT_GT(stretched, 10);
    EXPECT_LT(stretched, 200);
    send(Phase::Up, {1160, 540});
    ui.frames(60);
    EXPECT_NEAR(content.anchoredPosition.x, 400, 0.5f);
}

TEST_F(ScrollView, AClampedViewStopsAtTheEnd) {
    view.movementType = MovementType::Clamped;
    // Already at the left end, so the whole 200 pixel drag would go past it and none of it may
    // remain.
    content.anchoredPosition.x = 400;
    drag({200, 0});
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, 400);
}

TEST_F(ScrollView, WithInertiaAReleasedDragCoastsOnWithoutItStops) {
    for (const bool inertia : {true, false}) {
        SCOPED_TRACE(inertia);
        view.inertia = inertia;
        // Starting from 0 and moving 120 to the left stays well inside the range of -400 to 400,
        // so neither end affects the coasting. The reset also gives both passes the same start.
        content.anchoredPosition.x = 0;
        drag({-120, 0}, 4);
        // Read after the frame that handled the Up, so any later change comes from coasting and
        // not from the drag.
        const float released = content.anchoredPosition.x;
        ui.frames(10);
        if (inertia)
            EXPECT_LT(content.anchoredPosition.x, released - 20);
        else
            EXPECT_FLOAT_EQ(content.anchoredPosition.x, released);
    }
}

}  // namespace
}  // namespace eng::test
