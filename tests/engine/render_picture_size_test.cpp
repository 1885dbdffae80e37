// Natural picture sizes, read from the files' own headers.
#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_dir.hpp"
#include "engine/render/picture_size.hpp"

namespace eng::test {
namespace {

// Writes small SVG and PNG files and checks the size picture_file_size reads back, where nullopt
// means no size can be told. An SVG whose width and height are missing or in percent takes its
// size from the viewBox. The PNG cases get their bytes from png_header.
struct SizeCase {
    const char* name;
    const char* extension;
    std::string content;
    std::optional<Vec2> expected;
};

// Builds only the start of a PNG: 8 signature bytes, a chunk length of 13, IHDR, then width and
// height high byte first, so 640 becomes 0, 0, 2, 128. Cut to 20 bytes, it keeps the width and
// loses the height.
std::string png_header(uint32_t w, uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s + std::string(5, '\0');
}

class PictureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, ComesFromTheFileHeader) {
    const SizeCase& c = GetParam();
    const test_support::TempDir dir("scrapheart-picture-size");
    const auto file = dir / (std::string(c.name) + c.extension);
    // The stream is a temporary, so the file is flushed and closed before it is read.
    std::ofstream(file, std::ios::binary) << c.content;
    const auto size = picture_file_size(file);
    ASSERT_EQ(size.has_value(), c.expected.has_value());
    if (size) {
        EXPECT_EQ(*size, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RenderFiles, PictureSize,
    ::testing::Values(
        SizeCase{"svg_pixels", ".svg",
                 R"(<?xml version="1.0"?><!-- hud --><svg xmlns="http://www.w3.org/2000/svg" )"
                 R"(stroke-width="3" width="324px" height='26' viewBox="0 0 10 10"></svg>)",
                 Vec2{324, 26}},
        SizeCase{"svg_view_box", ".svg", R"(<svg viewBox="0,0 120.5 80"><rect/></svg>)",
                 Vec2{120.5f, 80}},
        SizeCase{"svg_not_pixels", ".svg",
                 R"(<svg width="100%" height="100%" viewBox="-5 -5 64 32"></svg>)", Vec2{64, 32}},
        SizeCase{"svg_no_size", ".svg", "<svg><rect/></svg>", std::nullopt},
        SizeCase{"png", ".png", png_header(640, 7), Vec2{640, 7}},
        SizeCase{"png_truncated", ".png", png_header(640, 7).substr(0, 20), std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace eng::test
