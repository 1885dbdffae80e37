// The software frame's own scaled copy: each drawn pixel takes the source pixel under its
// centre, tinted, blended as frame_copy blends, clipped to the frame. Checked against a
// reference scaled and tinted here from the same rule and copied by frame_copy (a fade alone,
// blended, is frame_copy's own fade). Tolerance: none, byte for byte;
// nearest sampling, the tint and the blend are all integer arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/pixel_frames.hpp"
#include "engine/sdl/frame_copy.hpp"
#include "engine/sdl/frame_scale.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::test {
namespace {

constexpr int side = 64, picture_w = 32, picture_h = 24;

sdl::Surface frame(Uint32 format) {
    return patterned_frame(side, format, FrameAlpha::Varied);
}

/// Every pixel different, from clear to full alpha, so that a wrong column or row shows.
sdl::Surface picture() {
    sdl::Surface s(
        SDL_CreateRGBSurfaceWithFormat(0, picture_w, picture_h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < picture_h; ++y)
        for (int x = 0; x < picture_w; ++x) {
            const auto i = static_cast<Uint32>(y * picture_w + x);
            pixel_at(*s, x, y) = ((i * 3) & 0xFF) << 24 | ((i * 7) & 0xFF) << 16 |
                                 ((i * 29 + 3) & 0xFF) << 8 | ((i * 101) & 0xFF);
        }
    return s;
}

constexpr SDL_Color untinted{255, 255, 255, 255};

/// `source` scaled to `w` x `h`: each pixel the source pixel under its centre, each channel
/// times `tint`'s over 255, rounded down.
sdl::Surface nearest(SDL_Surface& source, int w, int h, SDL_Color tint = untinted) {
    sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto times = [](Uint32 c, Uint8 by) { return c * by / 255; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto sx = static_cast<int>(std::floor((x + 0.5) * source.w / w));
            const auto sy = static_cast<int>(std::floor((y + 0.5) * source.h / h));
            const Uint32 p = pixel_at(source, sx, sy);
            pixel_at(*s, x, y) = times(p >> 24, tint.a) << 24 |
                                 times(p >> 16 & 0xFF, tint.r) << 16 |
                                 times(p >> 8 & 0xFF, tint.g) << 8 | times(p & 0xFF, tint.b);
        }
    return s;
}

struct ScaleCase {
    const char* name;
    SDL_Rect to;
    bool blend;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_Color tint = untinted;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

const ScaleCase scale_cases[] = {
    {"scale one, blended", {7, 5, picture_w, picture_h}, true},
    {"scale one, replacing, over the top left", {-9, -7, picture_w, picture_h}, false},
    {"narrower only", {3, 4, 27, picture_h}, true},
    {"shorter only", {3, 4, picture_w, 19}, true},
    {"a few pixels smaller, as from a size step", {10, 10, 30, 22}, true},
    {"squashed: wider and shorter", {2, 30, 41, 17}, true},
    {"twice the size, over the bottom right", {20, 25, 64, 48}, true},
    {"grown by an odd ratio, replacing", {1, 2, 45, 37}, false},
    {"over the left and top edges", {-13, -6, 40, 30}, true},
    {"over the right and bottom edges", {50, 47, 29, 21}, true},
    {"one pixel wide", {33, 3, 1, 50}, true},
    {"wholly outside", {side, 5, 30, 20}, true},
    {"into a frame without alpha", {6, 8, 28, 30}, true, SDL_PIXELFORMAT_RGB888},
    {"replacing in a frame without alpha", {-4, 30, 50, 20}, false, SDL_PIXELFORMAT_RGB888},
    {"faded at scale one",
     {7, 5, picture_w, picture_h},
     true,
     SDL_PIXELFORMAT_ARGB8888,
     {255, 255, 255, 134}},
    {"faded, squashed", {2, 30, 41, 17}, true, SDL_PIXELFORMAT_ARGB8888, {255, 255, 255, 77}},
    {"faded, replacing, grown",
     {1, 2, 45, 37},
     false,
     SDL_PIXELFORMAT_ARGB8888,
     {255, 255, 255, 200}},
    {"tinted and faded, a few pixels smaller",
     {10, 10, 30, 22},
     true,
     SDL_PIXELFORMAT_ARGB8888,
     {200, 90, 255, 77}},
    {"tinted, replacing, grown",
     {3, 3, 50, 40},
     false,
     SDL_PIXELFORMAT_ARGB8888,
     {128, 255, 10, 255}},
};

class FrameScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FrameScale, DrawsTheNearestSourcePixelsBlendedAsFrameCopyBlends) {
    const ScaleCase& c = GetParam();
    const sdl::Surface source = picture();
    sdl::Surface ours = frame(c.format), expected = frame(c.format);
    ASSERT_TRUE(sdl::frame_scale(*ours, c.to, {source->pixels, source->pitch}, picture_w, picture_h,
                                 c.blend, c.tint));
    const bool coloured = c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255;
    if (!coloured && c.blend) {
        // A fade alone is frame_copy's fade as it blends, SDL's bytes.
        const sdl::Surface scaled = nearest(*source, c.to.w, c.to.h);
        ASSERT_TRUE(sdl::frame_copy(*expected, {c.to.x, c.to.y}, {scaled->pixels, scaled->pitch},
                                    c.to.w, c.to.h, c.blend, c.tint.a));
    } else {
        const sdl::Surface scaled = nearest(*source, c.to.w, c.to.h, c.tint);
        ASSERT_TRUE(sdl::frame_copy(*expected, {c.to.x, c.to.y}, {scaled->pixels, scaled->pitch},
                                    c.to.w, c.to.h, c.blend));
    }
    EXPECT_EQ(pixel_differences(*ours, *expected, kept_bits(ours->format->format)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameScale, ::testing::ValuesIn(scale_cases));

// SDL's own tinted copy modulates and blends with other roundings: within two per channel.
TEST(FrameScaleTint, ComesWithinTwoOfSdlsTintedCopy) {
    const sdl::Surface source = picture();
    sdl::Surface ours = frame(SDL_PIXELFORMAT_ARGB8888), sdls = frame(SDL_PIXELFORMAT_ARGB8888);
    constexpr SDL_Color tint{200, 90, 255, 134};
    const SDL_Rect to{7, 5, picture_w, picture_h};
    ASSERT_TRUE(sdl::frame_scale(*ours, to, {source->pixels, source->pitch}, picture_w, picture_h,
                                 true, tint));
    sdl::Renderer renderer(SDL_CreateSoftwareRenderer(sdls.get()));
    sdl::Texture texture(SDL_CreateTextureFromSurface(renderer.get(), source.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &to);
    SDL_RenderFlush(renderer.get());
    int worst = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (const int shift : {0, 8, 16})
                worst = std::max(worst,
                                 std::abs(static_cast<int>(pixel_at(*ours, x, y) >> shift & 0xFF) -
                                          static_cast<int>(pixel_at(*sdls, x, y) >> shift & 0xFF)));
    EXPECT_LE(worst, 2);
}

TEST(FrameScaleSource, ReadsOnlyTheGivenPartOfAWiderPicture) {
    // A part of a picture drawn scaled (a fill cuts it): the pitch is the whole picture's.
    const sdl::Surface source = picture();
    sdl::Surface ours = frame(SDL_PIXELFORMAT_ARGB8888), expected = frame(SDL_PIXELFORMAT_ARGB8888);
    const auto* part = static_cast<const Uint8*>(source->pixels) + 4 * source->pitch + 8 * 4;
    ASSERT_TRUE(sdl::frame_scale(*ours, {5, 5, 30, 40}, {part, source->pitch}, 16, 12, true));
    sdl::Surface cut(SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) pixel_at(*cut, x, y) = pixel_at(*source, x + 8, y + 4);
    const sdl::Surface scaled = nearest(*cut, 30, 40);
    ASSERT_TRUE(sdl::frame_copy(*expected, {5, 5}, {scaled->pixels, scaled->pitch}, 30, 40, true));
    EXPECT_EQ(pixel_differences(*ours, *expected, kept_bits(ours->format->format)), 0);
}

TEST(FrameScaleFormats, LeavesAFrameOfAnotherLayoutUntouched) {
    sdl::Surface s = frame(SDL_PIXELFORMAT_ABGR8888);
    const sdl::Surface source = picture();
    const Uint32 before = pixel_at(*s, 10, 10);
    EXPECT_FALSE(sdl::frame_scale(*s, {0, 0, 40, 30}, {source->pixels, source->pitch}, picture_w,
                                  picture_h, true));
    EXPECT_EQ(pixel_at(*s, 10, 10), before);
}

}  // namespace
}  // namespace eng::test
