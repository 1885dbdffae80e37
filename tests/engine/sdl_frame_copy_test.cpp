// The software frame's own copy of a picture gives the very bytes of SDL's copy, blended or
// not, faded or not, for every alpha, in every width of vector lanes, and keeps to the frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "common/lanes.hpp"
#include "common/pixel_frames.hpp"
#include "engine/sdl/frame_copy.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::test {
namespace {

constexpr int side = 64, picture_side = 32;
// Wide enough for every lane width's loop and what each leaves over: 16 + 16 + 8 + 4 + 1.
constexpr int picture_width = 45;

sdl::Surface frame(Uint32 format) {
    return patterned_frame(side, format, FrameAlpha::Varied);
}

enum class Alphas {
    Mixed,  ///< every alpha from clear to full, each with other colours
    Runs,   ///< runs of clear, of covering and of mixed pixels, as a drawn picture has
};

Uint32 alpha_at(Alphas alphas, Uint32 i, int x, int y) {
    if (alphas == Alphas::Mixed) return i & 0xFF;
    // Runs of eight, shifted a pixel a row, so that every lane width meets whole runs and
    // runs cut anywhere.
    switch ((x + y) / 8 % 4) {
        case 0:
            return 0;
        case 1:
            return 255;
        case 2:
            return (i * 37) & 0xFF;
        default:
            return (x + y) % 8 == 3 ? 255 : 0;
    }
}

sdl::Surface picture(Alphas alphas) {
    sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, picture_width, picture_side, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < picture_side; ++y)
        for (int x = 0; x < picture_width; ++x) {
            const auto i = static_cast<Uint32>(y * picture_width + x);
            pixel_at(*s, x, y) = alpha_at(alphas, i, x, y) << 24 | ((i * 7) & 0xFF) << 16 |
                                 ((i * 29 + 3) & 0xFF) << 8 | ((i * 101) & 0xFF);
        }
    return s;
}

struct CopyCase {
    const char* name;
    SDL_Point at;
    bool blend;
    Uint32 format;
    Alphas alphas;
    Uint8 fade = 255;  ///< the picture's alpha mod
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

const CopyCase copy_cases[] = {
    {"blended inside", {7, 5}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Mixed},
    {"replacing inside", {7, 5}, false, SDL_PIXELFORMAT_ARGB8888, Alphas::Mixed},
    {"blended over the top left", {-9, -20}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Mixed},
    {"replacing over the bottom right", {45, 50}, false, SDL_PIXELFORMAT_ARGB8888, Alphas::Mixed},
    {"blended over the bottom right", {47, 33}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Mixed},
    {"wholly outside", {side + 1, 3}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Mixed},
    {"blended into a frame without alpha", {3, 9}, true, SDL_PIXELFORMAT_RGB888, Alphas::Mixed},
    {"replacing in a frame without alpha", {-5, 40}, false, SDL_PIXELFORMAT_RGB888, Alphas::Mixed},
    {"runs blended inside", {2, 11}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Runs},
    {"runs blended over the left", {-3, 20}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Runs},
    {"runs blended over the right", {30, 1}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Runs},
    {"runs blended into a frame without alpha", {9, 0}, true, SDL_PIXELFORMAT_RGB888, Alphas::Runs},
    {"faded by half inside", {7, 5}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Mixed, 128},
    {"faded runs over the left", {-3, 20}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Runs, 77},
    {"nearly faded out", {2, 11}, true, SDL_PIXELFORMAT_ARGB8888, Alphas::Runs, 1},
    {"barely faded, over the bottom right",
     {47, 33},
     true,
     SDL_PIXELFORMAT_ARGB8888,
     Alphas::Mixed,
     254},
    {"faded into a frame without alpha", {3, 9}, true, SDL_PIXELFORMAT_RGB888, Alphas::Mixed, 200},
};

class FrameCopy : public ::testing::TestWithParam<std::tuple<CopyCase, sdl::Lanes>> {};

TEST_P(FrameCopy, GivesTheBytesOfSdlsCopy) {
    const auto& [c, lanes] = GetParam();
    if (!sdl::has_lanes(lanes)) GTEST_SKIP() << "this processor lacks these lanes";
    const sdl::Surface source = picture(c.alphas);
    sdl::Surface ours = frame(c.format), sdls = frame(c.format);
    ASSERT_TRUE(sdl::frame_copy(*ours, c.at, {source->pixels, source->pitch}, picture_width,
                                picture_side, c.blend, c.fade, lanes));
    sdl::Renderer renderer(SDL_CreateSoftwareRenderer(sdls.get()));
    sdl::Texture texture(SDL_CreateTextureFromSurface(renderer.get(), source.get()));
    SDL_SetTextureBlendMode(texture.get(), c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture.get(), c.fade);
    const SDL_Rect dst{c.at.x, c.at.y, picture_width, picture_side};
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &dst);
    SDL_RenderFlush(renderer.get());
    // A frame without alpha never reads its top byte.
    EXPECT_EQ(pixel_differences(*ours, *sdls, kept_bits(c.format)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCopy,
                         ::testing::Combine(::testing::ValuesIn(copy_cases),
                                            ::testing::ValuesIn(sdl::every_lanes)));

struct RefusedCase {
    const char* name;
    Uint32 format;
    bool blend;
    Uint8 fade;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// What SDL's copy would do otherwise is left to SDL.
const RefusedCase refused_cases[] = {
    {"a frame of another layout", SDL_PIXELFORMAT_ABGR8888, true, 255},
    {"a faded copy that replaces", SDL_PIXELFORMAT_ARGB8888, false, 128},
};

class FrameCopyRefusal : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FrameCopyRefusal, LeavesTheFrameUntouched) {
    const RefusedCase& c = GetParam();
    sdl::Surface s = frame(c.format);
    const sdl::Surface source = picture(Alphas::Mixed);
    const Uint32 before = pixel_at(*s, 3, 3);
    EXPECT_FALSE(sdl::frame_copy(*s, {0, 0}, {source->pixels, source->pitch}, picture_width,
                                 picture_side, c.blend, c.fade));
    EXPECT_EQ(pixel_at(*s, 3, 3), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCopyRefusal, ::testing::ValuesIn(refused_cases));

}  // namespace
}  // namespace eng::test
