/*
 * Works out a sound's length without decoding it: the file extension picks the WAV or the Ogg
 * Vorbis reader, which takes a size or sample count and a rate from a few fields and divides them.
 * A short read, a wrong tag or a zero rate gives no length. clip_length() remembers each answer by
 * path, failures included, so a file that changes later keeps its first answer.
 */
#include "engine/audio/clip_length.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace eng {

namespace {

uint32_t le32(const unsigned char* p) {
    // Least significant byte first: 44 AC 00 00 (hex) gives 44100. Each byte is widened before its
    // shift so that the top one cannot overflow a signed int.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint64_t le64(const unsigned char* p) {
    return uint64_t{le32(p)} | uint64_t{le32(p + 4)} << 32;
}

bool read(std::ifstream& in, unsigned char* out, size_t n) {
    // False also when fewer than `n` bytes were left, so callers do not go on with a half-filled
    // buffer.
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
}

/// The data chunk's size over the byte rate of the format chunk.
std::optional<double> wav_length(std::ifstream& in) {
    std::array<unsigned char, 12> riff{};
    if (!read(in, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byte_rate = 0;
    std::array<unsigned char, 8> chunk{};
    while (read(in, chunk.data(), chunk.size())) {
        const uint32_t size = le32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> format{};
            if (!read(in, format.data(), format.size())) return std::nullopt;
            byte_rate = le32(format.data() + 8);
            // Skips what remains of a longer format chunk plus its padding: 2 bytes for size 18,
            // and 1 + 1 for size 17.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // The format chunk has to come before the data; without its rate there is nothing to
            // divide by.
            if (byte_rate == 0) return std::nullopt;
            // For example, 441000 bytes at 176400 bytes per second last 2.5 s.
            return double(size) / byte_rate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
        }
    }
    return std::nullopt;
}

/// The last page's granule position (samples) over the rate in the identification header.
std::optional<double> ogg_vorbis_length(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    const auto size = static_cast<size_t>(in.tellg());
    in.seekg(0);
    // The identification header: the first page's 27-byte header, its segment table, then the
    // packet "\x01vorbis", version (4), channels (1), rate (4).
    std::array<unsigned char, 27> page{};
    if (!read(in, page.data(), page.size()) || std::memcmp(page.data(), "OggS", 4) != 0)
        return std::nullopt;
    // Byte 26 holds the number of segments, and the table has one byte for each, so this lands on
    // the packet.
    in.seekg(page[26], std::ios::cur);
    std::array<unsigned char, 16> id{};
    if (!read(in, id.data(), id.size()) || std::memcmp(id.data(), "\x01vorbis", 7) != 0)
        return std::nullopt;
    const uint32_t rate = le32(id.data() + 12);
    if (rate == 0) return std::nullopt;
    // The last page starts within the file's tail.
    const size_t tail = std::min<size_t>(size, 65536);
    // An Ogg page is at most 27 + 255 + 255 * 255 = 65307 bytes, so this tail has room for a whole
    // last page.
    std::vector<unsigned char> end(tail);
    in.seekg(static_cast<std::streamoff>(size - tail));
    if (!read(in, end.data(), tail)) return std::nullopt;
    // Searches backwards, so the first match is the last page. Starting 27 bytes before the end
    // keeps the position field inside the buffer: with a tail of 100 the first index tried is 73.
    // A tail under 27 bytes is not searched.
    for (size_t i = tail >= 27 ? tail - 27 + 1 : 0; i-- > 0;)
        if (std::memcmp(end.data() + i, "OggS", 4) == 0)
            return double(le64(end.data() + i + 6)) / rate;
    return std::nullopt;
}

std::optional<double> read_length(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string ext = file.extension().string();
    // Lets ".WAV" match as well. The unsigned char matters because tolower is undefined for
    // negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".wav") return wav_length(in);
    if (ext == ".ogg") return ogg_vorbis_length(in);
    return std::nullopt;
}

}  // namespace

std::optional<double> clip_length(const std::filesystem::path& file) {
    static std::map<std::string, std::optional<double>> known;
    const std::string key = file.string();
    if (auto it = known.find(key); it != known.end()) return it->second;
    return known[key] = read_length(file);
}

}  // namespace eng
