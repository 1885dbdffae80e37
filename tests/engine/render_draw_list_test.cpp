// What a frame draws: visibility, fading, sorting, the camera's view and the widgets'
// parameters, as the backends receive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui_test_scene.hpp"

namespace eng::test {
namespace {

/// What each command shows: a sprite's picture or a text's words.
std::vector<std::string> shown(const DrawList& list) {
    // The commands are kept in drawing order, so comparing the result with a list checks what is
    // drawn and in which order at once.
    std::vector<std::string> out;
    for (const auto& c : list.commands)
        out.push_back(c.kind == DrawCommand::Kind::Text ? c.text.text : c.sprite.picture);
    return out;
}

// Builds small scenes and reads back the draw list, so no pixels are compared. The helpers return
// references to components that belong to their objects in the scene, which lets a test adjust one
// after creating it.
struct DrawListTest : ::testing::Test {
    UiScene ui;

    Image& image(Object& parent, const std::string& name, Place place = {}) {
        auto& img = *ui.widget(parent, name, place).AddComponent<Image>();
        img.sprite.name = name;  // a name the test can read back; no file is needed
        return img;
    }
    Image& image(Canvas& canvas, const std::string& name, Place place = {}) {
        return image(canvas.object(), name, place);
    }
    // The words also serve as the object's name.
    Text& text(Object& parent, const std::string& words) {
        auto& t = *ui.widget(parent, words).AddComponent<Text>();
        t.text = words;
        return t;
    }
    // `size` is half the height of the view in world units. The default of 5.4 shows 10.8 units on
    // 1080 pixels, which makes 100 pixels a unit.
    Object& camera(Vec3 at, float size = 5.4f) {
        Object& o = ui.scene().CreateObject("camera");
        o.localPosition = at;
        o.AddComponent<Camera>()->orthographicSize = size;
        return o;
    }
    SpriteRenderer& sprite(const std::string& name, SortingLayer layer = SortingLayer::Default,
                           int32_t order = 0, Object* parent = nullptr) {
        Object& o = ui.scene().CreateObject(name, parent);
        auto& s = *o.AddComponent<SpriteRenderer>();
        // All sprites share this picture, so picture names cannot tell them apart; tests mark them
        // through the green channel instead.
        s.sprite.name = "test/red";  // 100 × 100 picture pixels: one world unit
        s.sortingLayer = layer;
        s.sortingOrder = order;
        return s;
    }
    /// Which sprite each command is, by the mark in its colour's green channel.
    static std::vector<float> greens(const DrawList& list) {
        std::vector<float> out;
        for (const auto& c : list.commands) out.push_back(c.sprite.color.g);
        return out;
    }
};

// Covers an object that is off itself, objects below one that is off, and a canvas that is off.
// Switching the panel on again brings back both of its children at their old place before "shown",
// while "hidden" and the other canvas stay away.
TEST_F(DrawListTest, HiddenObjectsAndEverythingBelowThemAreNotDrawn) {
    Canvas& canvas = ui.canvas("Canvas");
    Object& panel = ui.widget(canvas, "panel");
    image(panel, "inside");
    text(panel, "label inside");
    image(canvas, "shown");
    image(canvas, "hidden").object().SetActive(false);
    Canvas& off = ui.canvas("Off");
    image(off, "on hidden canvas");
    off.object().SetActive(false);
    panel.SetActive(false);
    EXPECT_EQ(shown(ui.draw()), (std::vector<std::string>{"shown"}));

    panel.SetActive(true);
    EXPECT_EQ(shown(ui.draw()), (std::vector<std::string>{"inside", "label inside", "shown"}));
}

// "deep" sits in two groups of 0.5 and has an alpha of 0.8 itself: 0.5 × 0.5 × 0.8 = 0.2. "words"
// is only in the outer group and gets 0.5. Whatever comes out at zero, through a group or through
// its own colour, yields no command at all.
TEST_F(DrawListTest, FadingGroupsMultiplyTheirAlphasDownTheTree) {
    Canvas& canvas = ui.canvas("Canvas");
    Object& outer = ui.widget(canvas, "outer");
    outer.AddComponent<CanvasGroup>()->alpha = 0.5f;
    Object& inner = ui.widget(outer, "inner");
    inner.AddComponent<CanvasGroup>()->alpha = 0.5f;
    image(inner, "deep").color.a = 0.8f;
    text(outer, "words").color = {1, 0, 0, 1};
    Object& gone = ui.widget(canvas, "gone");
    gone.AddComponent<CanvasGroup>()->alpha = 0;
    image(gone, "faded out");
    image(canvas, "clear").color.a = 0;

    const DrawList list = ui.draw();
    ASSERT_EQ(shown(list), (std::vector<std::string>{"deep", "words"}));
    EXPECT_FLOAT_EQ(list.commands[0].sprite.color.a, 0.2f);
    EXPECT_EQ(list.commands[1].text.color, (Color{1, 0, 0, 0.5f}));
}

// The canvas with order -1 comes first although it was created second, and the two with order 5
// keep their scene order. Within a canvas a parent is drawn before its child, and the child before
// the parent's next sibling.
TEST_F(DrawListTest, CanvasesDrawBySortingOrderAndWidgetsInHierarchyOrder) {
    Canvas& front = ui.canvas("Front", 5);
    image(front, "front");
    Canvas& back = ui.canvas("Back", -1);
    Object& parent = image(back, "parent").object();
    image(parent, "child");
    image(back, "sibling");
    Canvas& later = ui.canvas("SameOrderLater", 5);
    image(later, "later");
    EXPECT_EQ(shown(ui.draw()),
              (std::vector<std::string>{"parent", "child", "sibling", "front", "later"}));
}

// The expected marks read: 2 on the Background layer, then 3 with order -3 on the Default layer,
// then 1 and 5 with equal order in scene order, and last 4 on the Characters layer.
TEST_F(DrawListTest, SpritesSortByLayerThenOrderThenSceneOrderBelowTheCanvases) {
    camera({0, 0, 0});
    Canvas& hud = ui.canvas("Hud", -10);  // any canvas is above the world
    image(hud, "hud");
    sprite("a").color.g = 1;
    sprite("b", SortingLayer::Background).color.g = 2;
    sprite("c", SortingLayer::Default, -3).color.g = 3;
    sprite("d", SortingLayer::Characters).color.g = 4;
    sprite("e").color.g = 5;
    Object& hidden = ui.scene().CreateObject("hidden");
    sprite("under hidden", SortingLayer::Overlay, 0, &hidden).color.g = 6;
    hidden.SetActive(false);

    const DrawList list = ui.draw();
    // Five sprites and the canvas image; the sprite below the hidden object is missing.
    ASSERT_EQ(list.commands.size(), 6u);
    std::vector<float> world = greens(list);
    // The last command is the canvas image, whose green value is not a mark.
    world.pop_back();
    EXPECT_EQ(world, (std::vector<float>{2, 3, 1, 5, 4}));
    EXPECT_EQ(list.commands.back().sprite.picture, "hud");
}

// Switched-off sprites are not drawn, but the large ones that would be on screen are named
// ahead, so that their pictures can be ready when they are switched on.
TEST_F(DrawListTest, LargeSwitchedOffSpritesInViewAreNamedAhead) {
    // `scale` is also the sprite's size in world units, since its picture is one unit wide: 8
    // means 800 pixels with this camera. At `x` 60 the sprite begins 56 units from the middle, far
    // outside the view.
    struct Case {
        const char* name;
        float scale, x;
        bool off, parent_off;
        bool drawn, upcoming;
    };
    const Case cases[] = {
        {"large, switched off, in view", 8, 0, true, false, false, true},
        {"large, below a switched-off parent", 8, 0, false, true, false, true},
        {"small, switched off", 1, 0, true, false, false, false},
        {"large, switched off, out of view", 8, 60, true, false, false, false},
        {"large and on", 8, 0, false, false, true, false},
    };
    camera({0, 0, 0});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Object& parent = ui.scene().CreateObject(std::string("parent of ") + c.name);
        SpriteRenderer& s = sprite(c.name, SortingLayer::Default, 0, &parent);
        // All cases stand in one scene and are judged from one draw list, so each gets its own
        // mark. Small whole numbers are exact in a float, which makes the comparison by `==` below
        // reliable.
        s.color.g = static_cast<float>(i + 1);
        s.object().localScale = {c.scale, c.scale, 1};
        s.object().localPosition = {c.x, 0, 0};
        // The two switches differ: the first turns off the sprite's own object, the second leaves
        // that on and hides it through its parent.
        if (c.off) s.object().SetActive(false);
        if (c.parent_off) parent.SetActive(false);
    }
    const DrawList list = ui.draw();
    const std::vector<float> drawn = greens(list);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto g = static_cast<float>(i + 1);
        // Counting, instead of only searching, also catches a sprite that is listed twice.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), g), cases[i].drawn ? 1 : 0);
        EXPECT_EQ(std::count_if(list.upcoming.begin(), list.upcoming.end(),
                                [&](const DrawSprite& u) { return u.color.g == g; }),
                  cases[i].upcoming ? 1 : 0);
    }
}

// The sprites named ahead follow the scene from frame to frame: switched off or on, moved,
// scaled, moved elsewhere in the tree, added or destroyed between two lists.
TEST_F(DrawListTest, TheSpritesNamedAheadFollowEveryChangeBetweenFrames) {
    // The steps build on one another: each starts from the scene the last one left, so they cannot
    // be reordered or run alone.
    camera({0, 0, 0});
    Object& box = ui.scene().CreateObject("box");
    SpriteRenderer& a = sprite("a", SortingLayer::Default, 0, &box);
    a.color.g = 1;
    a.object().localScale = {8, 8, 1};
    // Stays null until the step that adds the second sprite.
    SpriteRenderer* b = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
        bool a_drawn, a_ahead, b_ahead;
    };
    const Step steps[] = {
        {"on", [] {}, true, false, false},
        {"switched off", [&] { a.object().SetActive(false); }, false, true, false},
        {"moved out of view while off", [&] { a.object().localPosition.x = 60; }, false, false,
         false},
        {"moved back", [&] { a.object().localPosition.x = 0; }, false, true, false},
        {"made small while off",
         [&] {
             a.object().localScale = {1, 1, 1};
         },
         false, false, false},
        {"its box moved while off",
         [&] {
             // The sprite is made large again in the same step, so the box's position is the only
             // reason left for not naming it.
             a.object().localScale = {8, 8, 1};
             box.localPosition.x = 60;
         },
         false, false, false},
        {"on, its box off",
         [&] {
             // Undoes the move, then swaps which of the two is off: the sprite itself is on and
             // only its box hides it, which must still count as switched off.
             box.localPosition.x = 0;
             a.object().SetActive(true);
             box.SetActive(false);
         },
         false, true, false},
        {"taken out of its box", [&] { a.object().set_parent(nullptr); }, true, false, false},
        {"a new sprite in the box",
         [&] {
             // The box is still off, so the new sprite is named ahead without ever having been
             // drawn.
             b = &sprite("b", SortingLayer::Default, 0, &box);
             b->color.g = 2;
             b->object().localScale = {8, 8, 1};
         },
         true, false, true},
        {"the box turned into a canvas", [&] { box.AddComponent<Canvas>(); }, true, false, false},
        {"put back in the box, switched off",
         [&] {
             // Large, switched off and in view, the sprite would be named as in the second step,
             // but its box is a canvas by now, and sprites below that one are not named ahead.
             a.object().set_parent(&box);
             a.object().SetActive(false);
         },
         false, false, false},
    };
    // Gives the later lists an earlier one to differ from; without it the first step would be
    // tested on a fresh scene.
    ui.draw();  // the first list, before any change
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const DrawList list = ui.draw();
        const std::vector<float> drawn = greens(list);
        auto ahead = [&](float g) {
            return std::count_if(list.upcoming.begin(), list.upcoming.end(),
                                 [&](const DrawSprite& u) { return u.color.g == g; });
        };
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1.0f), step.a_drawn ? 1 : 0);
        EXPECT_EQ(ahead(1), step.a_ahead ? 1 : 0);
        EXPECT_EQ(ahead(2), step.b_ahead ? 1 : 0);
    }
}

// A destroyed sprite is named no more once it is swept at the end of its frame.
TEST_F(DrawListTest, ADestroyedSwitchedOffSpriteIsNamedNoMore) {
    camera({0, 0, 0});
    SpriteRenderer& a = sprite("a");
    a.object().localScale = {8, 8, 1};
    a.object().SetActive(false);
    // Shows that the sprite is named to begin with, as the empty list at the end would otherwise
    // prove nothing.
    EXPECT_EQ(ui.draw().upcoming.size(), 1u);
    ui.scene().Destroy(a.object());
    // `Destroy` alone does not remove the object; running a frame brings the sweep at its end.
    ui.frames(1);
    EXPECT_TRUE(ui.draw().upcoming.empty());
}

// Three cameras compete: the first in scene order is off, the second gives the view and the
// background colour, and the third only matters once the second is switched off.
TEST_F(DrawListTest, TheFirstActiveCameraPlacesTheWorld) {
    Object& unused = camera({50, 50, 0});
    unused.SetActive(false);
    Object& cam = camera({3, 1, 0}, 2.7f);  // 1080 px show 5.4 units: 200 px a unit
    cam.GetComponent<Camera>()->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    camera({-50, 0, 0});  // later in scene order: not the view
    SpriteRenderer& centred = sprite("centred");
    centred.object().localPosition = {4, 1, 0};
    SpriteRenderer& mirrored = sprite("mirrored");
    mirrored.object().localPosition = {3, 0, 0};
    mirrored.object().localScale = {-2, 1, 1};
    mirrored.pivot = {0, 0};
    mirrored.rotation = 30;
    // 37 units from the camera, while the view reaches 4.8 units to each side, so only two
    // commands are expected.
    sprite("far away").object().localPosition = {40, 0, 0};  // off screen

    const DrawList list = ui.draw();
    EXPECT_EQ(list.clear, (Color{0.1f, 0.2f, 0.3f, 1}));
    ASSERT_EQ(list.commands.size(), 2u);
    // The sprite is one unit right of the camera at the same height. At 200 pixels a unit its
    // centre is at (1160, 540), and half of its 200 pixels are taken off each way.
    EXPECT_EQ(list.commands[0].sprite.dst, (Rect{1060, 440, 200, 200}));
    // Pivot at the lower left, mirrored: the picture extends two units to the left.
    EXPECT_EQ(list.commands[1].sprite.dst, (Rect{560, 540, 400, 200}));
    EXPECT_TRUE(list.commands[1].sprite.flip_x);
    EXPECT_EQ(list.commands[0].sprite.rotation, 0);
    EXPECT_EQ(list.commands[1].sprite.rotation, 30) << "turned about its rectangle's centre";

    cam.SetActive(false);  // the next camera takes over
    // The third camera looks at x = -50, where there are no sprites. An empty list therefore shows
    // that the view really changed.
    EXPECT_EQ(ui.draw().commands.size(), 0u);
}

// The sprite is left out without an error, and the canvas does not depend on a camera.
TEST_F(DrawListTest, WithoutACameraOnlyCanvasesAreDrawn) {
    sprite("world");
    image(ui.canvas("Canvas"), "hud");
    EXPECT_EQ(shown(ui.draw()), (std::vector<std::string>{"hud"}));
}

// This canvas is sorted with the sprites by its layer: it must come between the Default and the
// Characters sprite, and not above the world as other canvases do.
TEST_F(DrawListTest, AWorldSpaceCanvasIsABoardAmongTheSprites) {
    camera({0, 0, 0});
    Canvas& board = ui.canvas("Board");
    board.renderMode = RenderMode::WorldSpace;
    board.sortingLayer = SortingLayer::Props;
    board.object().localPosition = {2, 1, 0};
    board.object().localScale = {0.01f, 0.01f, 1};  // 200 × 100 canvas units: 2 × 1 world units
    board.object().AddComponent<RectTransform>()->sizeDelta = {200, 100};
    // Anchored to all four corners with no extra size, the image covers the whole board, so its
    // rectangle is the board's.
    image(board, "sign", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    sprite("behind", SortingLayer::Default).color.g = 1;
    sprite("in front", SortingLayer::Characters).color.g = 2;

    const DrawList list = ui.draw();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[1].sprite.picture, "sign");
    const Rect dst = list.commands[1].sprite.dst;
    // The board's centre (2, 1) is at pixel (1160, 440) with 100 pixels a unit. Its 200 × 100
    // pixels then start at (1060, 390). The comparison allows a small error because the scale 0.01
    // has no exact float value.
    EXPECT_NEAR(dst.x, 1060, 0.01f);
    EXPECT_NEAR(dst.y, 390, 0.01f);
    EXPECT_NEAR(dst.w, 200, 0.01f);
    EXPECT_NEAR(dst.h, 100, 0.01f);
}

// The fill settings count only for the Filled type: "plain" has a method and an amount set and is
// still passed on as unfilled.
TEST_F(DrawListTest, FilledImagesPassTheirFillAndSimpleOnesDoNot) {
    Canvas& canvas = ui.canvas("Canvas");
    Image& gauge = image(canvas, "gauge");
    gauge.imageType = ImageType::Filled;
    gauge.fillMethod = FillMethod::Radial360;
    gauge.fillOrigin = 2;
    gauge.fillAmount = 0.25f;
    gauge.fillClockwise = false;
    Image& plain = image(canvas, "plain");
    plain.fillMethod = FillMethod::Vertical;  // ignored unless filled
    plain.fillAmount = 0.5f;
    image(canvas, "empty gauge").imageType = ImageType::Filled;
    // A filled image with an amount of 0 gives no command, which is why only two are expected.
    canvas.object().Find("empty gauge")->GetComponent<Image>()->fillAmount = 0;

    const DrawList list = ui.draw();
    ASSERT_EQ(shown(list), (std::vector<std::string>{"gauge", "plain"}));
    const DrawSprite& g = list.commands[0].sprite;
    EXPECT_EQ(g.fill, FillMethod::Radial360);
    EXPECT_EQ(g.fill_origin, 2);
    EXPECT_FLOAT_EQ(g.fill_amount, 0.25f);
    EXPECT_FALSE(g.fill_clockwise);
    EXPECT_EQ(list.commands[1].sprite.fill, FillMethod::None);
}

// The pivot at the middle of the left edge puts the 400 × 100 box at x 960 to 1360 and y 490 to
// 590. A square fits in with 100 × 100, and since the pivot is at the left, all 300 spare pixels
// end up on the right.
TEST_F(DrawListTest, PreserveAspectFitsThePictureAboutThePivot) {
    Canvas& canvas = ui.canvas("Canvas");
    Image& icon = image(canvas, "icon", {.pivot = {0, 0.5f}, .size = {400, 100}});
    icon.sprite.name = "test/red";  // square
    icon.preserveAspect = true;
    EXPECT_EQ(ui.draw().commands[0].sprite.dst, (Rect{960, 490, 100, 100}));
}

// Sizes are turned into pixels before they reach the backend: with half a pixel per unit, a font
// size of 40 becomes 20. Line spacing is a factor and stays at 1.5.
TEST_F(DrawListTest, TextsCarryTheirStyleInPixels) {
    ui.screen(960, 540);  // half a pixel per canvas unit
    Canvas& canvas = ui.canvas("Canvas");
    Text& t = text(canvas.object(), "<color=red>Hot</color> soup");
    t.fontSize = 40;
    t.alignment = TextAlign::MiddleRight;
    t.fontStyle = FontStyle::Bold;
    t.wrap = false;
    t.lineSpacing = 1.5f;
    t.font.name = "serif";
    ui.engine.localization().SetCurrentLanguage("Chinese (Traditional)");
    const DrawList list = ui.draw();
    const DrawText& d = list.commands.at(0).text;
    EXPECT_EQ(d.text, "<color=red>Hot</color> soup");  // tags are the backend's to draw
    EXPECT_FLOAT_EQ(d.font_size, 20);
    // The middle of the 960 × 540 screen is (480, 270), and the box of 50 × 50 pixels lies evenly
    // around it.
    EXPECT_EQ(d.box, (Rect{455, 245, 50, 50}));
    EXPECT_EQ(d.align, TextAlign::MiddleRight);
    EXPECT_TRUE(d.bold);
    EXPECT_FALSE(d.wrap);
    EXPECT_TRUE(d.rich);
    EXPECT_FLOAT_EQ(d.line_spacing, 1.5f);
    EXPECT_EQ(d.font, "serif");
    EXPECT_EQ(d.language, "zh-tw");  // the current language's forms of Han characters
}

}  // namespace
}  // namespace eng::test
