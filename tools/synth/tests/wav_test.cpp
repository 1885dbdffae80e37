// The files the game loads: the header it expects and the samples as written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "wav.hpp"

namespace synth {
namespace {

class WavFiles : public testing::Test {
protected:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / "synth_wav_test";
    // The fixture makes the directory before each test and removes it with its contents
    // afterwards, also when an assertion has failed.
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
};

TEST_F(WavFiles, WrittenClipReadsBackAsWritten) {
    const Samples s{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f};
    write_wav(dir_ / "a.wav", s);
    const WavFile w = read_wav(dir_ / "a.wav");
    EXPECT_EQ(w.rate, kSampleRate);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    // The header is 12 bytes of RIFF, 24 of format chunk and 8 of data chunk head. Seven samples
    // add 14, giving 58.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "a.wav"), 44u + 2u * s.size());
    const Samples want{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.0f, -1.0f};  // clamped, not wrapped
    ASSERT_EQ(w.samples.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(w.samples[i], want[i], 1.0f / 32767.0f) << i;
}

TEST_F(WavFiles, NotAWavFileIsNamedInTheError) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(dir_ / "b.wav") << "hello";
    try {
        read_wav(dir_ / "b.wav");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("b.wav"), std::string::npos);
    }
}

}  // namespace
}  // namespace synth
