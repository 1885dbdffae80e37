// The atlas a GPU renderer draws small pictures, texts and solid rectangles from: the shelf
// packer that places them, and frames drawn by OpenGL (without a display) from a page so
// small that its layout is known: neighbours keep their own edges when magnified, a page
// emptied mid-frame leaves what was drawn before, and what lay on it is drawn again right.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/temp_dir.hpp"
#include "engine/sdl/shelf_packer.hpp"
#include "sdl_test_support.hpp"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

TEST(ShelfPacker, PlacesRectanglesApartAndOnThePage) {
    constexpr int side = 100;
    sdl::ShelfPacker packer(side);
    struct Placed {
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    // Mixed heights, so that shelves are shared, skipped as too tall, and opened.
    for (int i = 0; i < 60; ++i) {
        const int w = 5 + (i * 7) % 23, h = 4 + (i * 11) % 19;
        if (auto at = packer.place(w, h)) placed.push_back({at->x, at->y, w, h});
    }
    ASSERT_GT(placed.size(), 20u);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= side && a.y + a.h <= side) << i;
        for (size_t j = 0; j < i; ++j) {
            const Placed& b = placed[j];
            const bool apart =
                a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << "rectangles " << j << " and " << i << " overlap";
        }
    }
}

TEST(ShelfPacker, AFullPageTakesNothingMoreUntilCleared) {
    sdl::ShelfPacker packer(64);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(packer.place(32, 32)) << i;
    EXPECT_FALSE(packer.place(1, 1));
    EXPECT_FALSE(packer.place(65, 1));
    packer.clear();
    const auto at = packer.place(64, 64);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, 0);
    EXPECT_EQ(at->y, 0);
}

struct Box {
    int x, y, w, h;
    Rect rect() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                static_cast<float>(h)};
    }
};

/// How many pixels along the inside of `b`'s border are not `colour`, and the first of them.
std::string off_colour_edges(const SdlOffscreenRenderer& frame, const Box& b, Rgba8 colour) {
    int wrong = 0;
    std::string first;
    auto check = [&](int x, int y) {
        if (near(frame.pixel(x, y), colour, 3)) return;
        if (wrong++ == 0) {
            std::ostringstream os;
            PrintTo(frame.pixel(x, y), &os);
            first = " first at " + std::to_string(x) + ", " + std::to_string(y) + ": " + os.str();
        }
    };
    for (int i = 0; i < b.w; ++i) check(b.x + i, b.y), check(b.x + i, b.y + b.h - 1);
    for (int i = 0; i < b.h; ++i) check(b.x, b.y + i), check(b.x + b.w - 1, b.y + i);
    return wrong == 0 ? "" : std::to_string(wrong) + " off-colour edge pixels," + first;
}

// One 64 x 64 page: the white of solid rectangles takes the first shelf, the two 8 x 8
// pictures lie side by side on the second, and four 28 x 28 fillers overflow it.
constexpr sdl::AtlasShape tiny_atlas{64, 1, 32};
constexpr Rgba8 yellow{255, 255, 0, 255}, cyan{0, 255, 255, 255}, magenta{255, 0, 255, 255};
const Rgba8 filler_colours[] = {green, yellow, cyan, magenta};

class AtlasDrawingOnGl : public ::testing::Test {
protected:
    void SetUp() override {
        gl_ = open_gl(tiny_atlas);
        if (!gl_) GTEST_SKIP() << "no OpenGL renderer";
        fs::create_directories(dir_ / "pictures" / "t");
        write_picture("red", 8, red);
        write_picture("blue", 8, blue);
        for (int i = 0; i < 4; ++i)
            write_picture("filler" + std::to_string(i), 28, filler_colours[i]);
        assets_.scan(dir_.path(), dir_.path());
    }

    /// A PNG picture `t/<name>` of one colour, drawn by the software renderer.
    void write_picture(const std::string& name, int side, Rgba8 c) {
        SdlOffscreenRenderer painter;
        painter.draw(DrawList{{c.r / 255.f, c.g / 255.f, c.b / 255.f, 1}, {}}, {side, side},
                     assets_);
        std::string error;
        ASSERT_TRUE(painter.write_png(dir_ / "pictures" / "t" / (name + ".png"), error)) << error;
    }

    SdlOffscreenRenderer& frame(std::vector<DrawCommand> commands) {
        return draw_with(*gl_, std::move(commands), assets_);
    }

    static DrawCommand sprite(const char* picture, const Box& at) {
        return command(DrawSprite{picture, at.rect(), {1, 1, 1, 1}});
    }

    const test_support::TempDir dir_{"scrapheart-atlas"};
    Assets assets_;
    std::unique_ptr<SdlOffscreenRenderer> gl_;
};

constexpr Box left_box{10, 10, 80, 80}, right_box{110, 10, 80, 80};

TEST_F(AtlasDrawingOnGl, NeighboursKeepTheirOwnEdgesWhenMagnified) {
    SdlOffscreenRenderer& f = frame({sprite("t/red", left_box), sprite("t/blue", right_box)});
    EXPECT_EQ(off_colour_edges(f, left_box, red), "");
    EXPECT_EQ(off_colour_edges(f, right_box, blue), "");
    EXPECT_PRED3(near, f.pixel(50, 50), red, 3);
    EXPECT_PRED3(near, f.pixel(150, 50), blue, 3);
    EXPECT_PRED3(near, f.pixel(100, 50), black, 3);
}

TEST_F(AtlasDrawingOnGl, AnEmptiedPageIsDrawnAgainFromItsEntriesOwnPixels) {
    frame({sprite("t/red", left_box), sprite("t/blue", right_box)});
    // The third filler finds no room: the page is emptied while the first two are drawn.
    std::vector<DrawCommand> fillers;
    for (int i = 0; i < 4; ++i)
        fillers.push_back(
            sprite(("t/filler" + std::to_string(i)).c_str(), {10 + 45 * i, 110, 28, 28}));
    SdlOffscreenRenderer& filled = frame(fillers);
    for (int i = 0; i < 4; ++i)
        EXPECT_PRED3(near, filled.pixel(24 + 45 * i, 124), filler_colours[i], 3) << "filler " << i;

    const int64_t loads = gl_->stats().picture_loads;
    SdlOffscreenRenderer& again =
        frame({sprite("t/red", left_box), command(DrawSprite{"", right_box.rect(), {0, 1, 0, 1}})});
    EXPECT_EQ(gl_->stats().picture_loads, loads + 1) << "red was not emptied from the page";
    EXPECT_EQ(off_colour_edges(again, left_box, red), "");
    EXPECT_EQ(off_colour_edges(again, right_box, green), "");
}

// Text blocks are copied pixel for pixel, from a page as from a texture of their own.
TEST(AtlasTextOnGl, ShowsTheSamePixelsAsTheSoftwareRenderer) {
    SdlOffscreenRenderer* gl = gl_offscreen();
    if (!gl) GTEST_SKIP() << "no OpenGL renderer";
    DrawText t;
    t.text = "Scrap <color=red>42</color> 僵尸";
    t.rich = true;
    t.box = {10, 60, 180, 60};
    t.color = {1, 1, 1, 0.8f};
    t.font_size = 22;
    t.align = TextAlign::MiddleCenter;
    const std::vector<DrawCommand> commands = {
        command(DrawSprite{"test/red", {0, 0, 40, 40}, {1, 1, 1, 1}}), command(t)};
    SdlOffscreenRenderer& software = draw(commands);
    draw_with(*gl, commands);
    int differing = 0, ink = 0;
    for (int y = 0; y < offscreen_size.height; ++y)
        for (int x = 0; x < offscreen_size.width; ++x) {
            if (software.pixel(x, y) != black) ++ink;
            if (!near(software.pixel(x, y), gl->pixel(x, y), 3)) ++differing;
        }
    EXPECT_GT(ink, 200);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace eng::test
