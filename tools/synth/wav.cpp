/*
 * Writes sample buffers as 16-bit mono PCM WAV files and reads 16-bit PCM files back, mixing the
 * channels down to one. Multi-byte numbers are assembled byte by byte, so the files are the same
 * whatever the machine's byte order. The reader loads the whole file, then walks its chunks: a
 * format chunk must come before the data chunk, and the walk ends at the first data chunk.
 * Failures are reported as exceptions that name the path.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

namespace {

void put_u32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put_u16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

std::uint32_t get_u32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t get_u16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

std::int16_t to_pcm16(float v) {
    // Clamping has to come before the conversion, or loud samples would wrap round to the opposite
    // sign. Full scale is 32767 both ways, and 0.5 becomes 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

void write_wav(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte head: 4 for WAVE, 24 for the format chunk and 8 for
    // the data head make 36.
    put_u32(out, 36 + data_bytes);
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, kSampleRate);
    // Bytes per second, then bytes per frame: one channel of two bytes each.
    put_u32(out, kSampleRate * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    out.write("data", 4);
    put_u32(out, data_bytes);
    // The cast keeps the two's complement bits, so -1 is stored as ff ff.
    for (float v : samples) put_u16(out, static_cast<std::uint16_t>(to_pcm16(v)));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

WavFile read_wav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes and is then rejected by the size check below.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(path.string() + ": " + why);
    };
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
        throw fail("not a WAV file");
    }
    WavFile wav;
    bool have_format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<long>(at),
                             bytes.begin() + static_cast<long>(at) + 4);
        const std::size_t size = get_u32(bytes, at + 4);
        const std::size_t body = at + 8;
        // This check comes before anything in the body is read, so the reads below stay inside the
        // buffer.
        if (body + size > bytes.size()) throw fail("chunk " + id + " runs past the end");
        // Longer format chunks are accepted and their extra bytes skipped.
        if (id == "fmt " && size >= 16) {
            if (get_u16(bytes, body) != 1) throw fail("not PCM");
            wav.channels = get_u16(bytes, body + 2);
            wav.rate = static_cast<int>(get_u32(bytes, body + 4));
            wav.bits = get_u16(bytes, body + 14);
            have_format = true;
        } else if (id == "data") {
            // Requiring at least one channel also keeps the division below from being by zero.
            if (!have_format || wav.bits != 16 || wav.channels < 1) throw fail("not 16-bit PCM");
            // Integer division drops an incomplete last frame: 10 bytes of stereo give 2 frames.
            const std::size_t frames = size / (2 * static_cast<std::size_t>(wav.channels));
            wav.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0.0f;
                for (int c = 0; c < wav.channels; ++c) {
                    const auto v = static_cast<std::int16_t>(
                        get_u16(bytes, body + 2 * (f * wav.channels + c)));
                    // Dividing by the factor used in to_pcm16 brings full scale back to exactly 1.
                    sum += static_cast<float>(v) / 32767.0f;
                }
                wav.samples[f] = sum / static_cast<float>(wav.channels);
            }
            return wav;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: size 5 moves on
        // by 6.
        at = body + size + (size & 1);
    }
    throw fail("no data chunk");
}

}  // namespace synth
