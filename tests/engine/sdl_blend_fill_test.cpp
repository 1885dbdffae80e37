// The software frame's own fills give the very bytes of SDL's: the blended one in every width
// of vector lanes, the solid one as SDL's unblended fill and its clear; both keep to the
// rectangle and the frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "common/lanes.hpp"
#include "common/pixel_frames.hpp"
#include "engine/sdl/blend_fill.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::test {
namespace {

// Fills one patterned frame with blend_fill or solid_fill and a twin frame with SDL's software
// renderer, then counts the pixels that differ, of which there must be none. Each case runs once
// for every width of vector lanes, and widths the processor lacks are skipped. The cases vary the
// rectangle, the colour and, for solid fills, the pixel format. A last test checks that both
// functions refuse a frame whose layout they do not handle.
constexpr int side = 64;

sdl::Surface frame(Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return patterned_frame(side, format, FrameAlpha::Opaque);
}

struct FillCase {
    const char* name;
    SDL_Rect area;
    SDL_Color colour;
};

// GoogleTest finds this by overload and prints the case's name in place of its raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

// Alphas run from 1 to 254, the two ends where a blend is closest to doing nothing and to
// replacing. The overhanging rectangles must be clipped: {-10, -20, 30, 40} leaves x and y from 0
// to 19, and {50, 40, 100, 100} leaves 14 by 24 pixels. The strip of 45 is 16 + 16 + 8 + 4 + 1, so
// wide loops also have leftovers to finish.
const FillCase fill_cases[] = {
    {"black dimmer over the whole frame", {0, 0, side, side}, {0, 0, 0, 153}},
    {"a coloured veil inside", {5, 7, 30, 20}, {10, 200, 30, 77}},
    {"nearly clear", {0, 0, side, side}, {255, 255, 255, 1}},
    {"nearly opaque", {0, 0, side, side}, {255, 128, 0, 254}},
    {"hanging over the top left", {-10, -20, 30, 40}, {40, 90, 250, 128}},
    {"hanging over the bottom right", {50, 40, 100, 100}, {200, 10, 90, 200}},
    {"wholly outside", {side + 5, 0, 10, 10}, {255, 0, 0, 128}},
    {"a narrow strip, wider than sixteen pixels", {3, 2, 45, 9}, {90, 30, 160, 100}},
};

class BlendFill : public ::testing::TestWithParam<std::tuple<FillCase, sdl::Lanes>> {};

TEST_P(BlendFill, GivesTheBytesOfSdlsBlendedFill) {
    const auto& [c, lanes] = GetParam();
    if (!sdl::has_lanes(lanes)) GTEST_SKIP() << "this processor lacks these lanes";
    sdl::Surface ours = frame(), sdls = frame();
    // True means that the frame's format is handled, so it is expected even of the rectangle that
    // lies wholly outside and changes nothing.
    ASSERT_TRUE(sdl::blend_fill(*ours, c.area, c.colour, lanes));
    // Declared after the surface it draws into, so the renderer is destroyed first.
    sdl::Renderer renderer(SDL_CreateSoftwareRenderer(sdls.get()));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderFillRect(renderer.get(), &c.area);
    // SDL may queue draw commands; without the flush the surface could still hold the bare pattern
    // when it is compared.
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(pixel_differences(*ours, *sdls), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlendFill,
                         ::testing::Combine(::testing::ValuesIn(fill_cases),
                                            ::testing::ValuesIn(sdl::every_lanes)));

struct SolidCase {
    const char* name;
    SDL_Rect area;
    SDL_Color colour;
    Uint32 format;
    bool clear;  ///< SDL's clear of the whole frame, else its unblended fill of `area`
};

void PrintTo(const SolidCase& c, std::ostream* os) {
    *os << c.name;
}

// Unblended means that the alpha is stored like any other channel: {10, 20, 30, 100} in ARGB8888
// becomes 0x640A141E whatever was there before. Cases marked as a clear must cover the whole
// frame, since SDL's clear takes no rectangle.
const SolidCase solid_cases[] = {
    {"the clear", {0, 0, side, side}, {51, 64, 77, 255}, SDL_PIXELFORMAT_ARGB8888, true},
    {"a translucent clear, kept as it stands",
     {0, 0, side, side},
     {10, 20, 30, 100},
     SDL_PIXELFORMAT_ARGB8888,
     true},
    {"the clear of a frame without alpha",
     {0, 0, side, side},
     {200, 100, 0, 255},
     SDL_PIXELFORMAT_RGB888,
     true},
    {"an opaque rectangle inside",
     {5, 7, 45, 20},
     {10, 200, 30, 255},
     SDL_PIXELFORMAT_ARGB8888,
     false},
    {"a column narrower than any lanes",
     {33, 1, 3, 50},
     {90, 80, 70, 255},
     SDL_PIXELFORMAT_ARGB8888,
     false},
    {"a translucent rectangle, unblended",
     {9, 3, 20, 30},
     {1, 2, 3, 4},
     SDL_PIXELFORMAT_ARGB8888,
     false},
    {"hanging over the top left",
     {-10, -20, 30, 40},
     {40, 90, 250, 255},
     SDL_PIXELFORMAT_ARGB8888,
     false},
    {"hanging over the bottom right",
     {50, 40, 100, 100},
     {200, 10, 90, 255},
     SDL_PIXELFORMAT_RGB888,
     false},
    {"wholly outside", {side + 5, 0, 10, 10}, {255, 0, 0, 255}, SDL_PIXELFORMAT_ARGB8888, false},
};

class SolidFill : public ::testing::TestWithParam<std::tuple<SolidCase, sdl::Lanes>> {};

TEST_P(SolidFill, GivesTheBytesOfSdlsUnblendedFill) {
    const auto& [c, lanes] = GetParam();
    if (!sdl::has_lanes(lanes)) GTEST_SKIP() << "this processor lacks these lanes";
    sdl::Surface ours = frame(c.format), sdls = frame(c.format);
    ASSERT_TRUE(sdl::solid_fill(*ours, c.area, c.colour, lanes));
    sdl::Renderer renderer(SDL_CreateSoftwareRenderer(sdls.get()));
    // Without this mode a translucent colour could be mixed with the pattern instead of
    // overwriting it.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    if (c.clear)
        SDL_RenderClear(renderer.get());
    else
        SDL_RenderFillRect(renderer.get(), &c.area);
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(pixel_differences(*ours, *sdls), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolidFill,
                         ::testing::Combine(::testing::ValuesIn(solid_cases),
                                            ::testing::ValuesIn(sdl::every_lanes)));

TEST(BlendFillFormats, LeavesAFrameOfAnotherLayoutUntouched) {
    // This layout has red and blue in each other's places, so writing ARGB values into it would
    // give wrong colours.
    sdl::Surface s = frame(SDL_PIXELFORMAT_ABGR8888);
    // The sampled pixel lies inside both rectangles, so a fill that wrote first and refused
    // afterwards could show here.
    const Uint32 before = pixel_at(*s, 3, 3);
    EXPECT_FALSE(sdl::blend_fill(*s, {0, 0, side, side}, {0, 0, 0, 128}));
    EXPECT_FALSE(sdl::solid_fill(*s, {0, 0, side, side}, {0, 0, 0, 255}));
    EXPECT_EQ(pixel_at(*s, 3, 3), before);
}

}  // namespace
}  // namespace eng::test
