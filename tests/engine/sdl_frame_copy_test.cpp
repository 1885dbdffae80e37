// The software frame's own copy of a picture gives the very bytes of SDL's copy, blended or
// not, for every alpha, and keeps to the frame.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/sdl/frame_copy.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::test {
namespace {

constexpr int side = 64, picture_side = 32;

Uint32& at(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
}

sdl::Surface frame(Uint32 format) {
    sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format));
    // Every pixel different, translucent ones among them, so that each channel meets many
    // values beneath.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            at(*s, x, y) =
                static_cast<Uint32>((x * 13 + y) & 0xFF) << 24 | static_cast<Uint32>(x * 4) << 16 |
                static_cast<Uint32>(255 - y * 4) << 8 | static_cast<Uint32>((x * y) & 0xFF);
    return s;
}

/// Every alpha from clear to full among its 1,024 pixels, each with other colours.
sdl::Surface picture() {
    sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, picture_side, picture_side, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < picture_side; ++y)
        for (int x = 0; x < picture_side; ++x) {
            const auto i = static_cast<Uint32>(y * picture_side + x);
            at(*s, x, y) = (i & 0xFF) << 24 | ((i * 7) & 0xFF) << 16 | ((i * 29 + 3) & 0xFF) << 8 |
                           ((i * 101) & 0xFF);
        }
    return s;
}

struct CopyCase {
    const char* name;
    SDL_Point at;
    bool blend;
    Uint32 format;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

const CopyCase copy_cases[] = {
    {"blended inside", {7, 5}, true, SDL_PIXELFORMAT_ARGB8888},
    {"replacing inside", {7, 5}, false, SDL_PIXELFORMAT_ARGB8888},
    {"blended over the top left", {-9, -20}, true, SDL_PIXELFORMAT_ARGB8888},
    {"replacing over the bottom right", {45, 50}, false, SDL_PIXELFORMAT_ARGB8888},
    {"blended over the bottom right", {47, 33}, true, SDL_PIXELFORMAT_ARGB8888},
    {"wholly outside", {side + 1, 3}, true, SDL_PIXELFORMAT_ARGB8888},
    {"blended into a frame without alpha", {3, 9}, true, SDL_PIXELFORMAT_RGB888},
    {"replacing in a frame without alpha", {-5, 40}, false, SDL_PIXELFORMAT_RGB888},
};

class FrameCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(FrameCopy, GivesTheBytesOfSdlsCopy) {
    const CopyCase& c = GetParam();
    const sdl::Surface source = picture();
    sdl::Surface ours = frame(c.format), sdls = frame(c.format);
    ASSERT_TRUE(sdl::frame_copy(*ours, c.at, {source->pixels, source->pitch}, picture_side,
                                picture_side, c.blend));
    sdl::Renderer renderer(SDL_CreateSoftwareRenderer(sdls.get()));
    sdl::Texture texture(SDL_CreateTextureFromSurface(renderer.get(), source.get()));
    SDL_SetTextureBlendMode(texture.get(), c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Rect dst{c.at.x, c.at.y, picture_side, picture_side};
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &dst);
    SDL_RenderFlush(renderer.get());
    // A frame without alpha never reads its top byte.
    const Uint32 read = c.format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFF : 0xFFFFFFFF;
    int differing = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((at(*ours, x, y) & read) != (at(*sdls, x, y) & read) && differing++ < 3)
                ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << at(*ours, x, y)
                              << " against " << at(*sdls, x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCopy, ::testing::ValuesIn(copy_cases));

TEST(FrameCopyFormats, LeavesAFrameOfAnotherLayoutUntouched) {
    sdl::Surface s = frame(SDL_PIXELFORMAT_ABGR8888);
    const sdl::Surface source = picture();
    const Uint32 before = at(*s, 3, 3);
    EXPECT_FALSE(sdl::frame_copy(*s, {0, 0}, {source->pixels, source->pitch}, picture_side,
                                 picture_side, true));
    EXPECT_EQ(at(*s, 3, 3), before);
}

}  // namespace
}  // namespace eng::test
