/*
 * Finds a picture's size from the first bytes of its file, without decoding the image.
 * picture_size turns a name into a file and logs failures, picture_file_size remembers the result
 * per path, and read_size chooses the PNG or SVG reader. A failure travels up as nullopt and is
 * remembered like a size, so an unreadable file is not opened again on later calls.
 */
#include "engine/render/picture_size.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/scene/assets.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

/// A number at the start of `text`, with its length.
std::optional<float> leading_number(std::string_view text, size_t& used) {
    // from_chars ignores the locale and accepts no leading spaces or plus sign, so callers skip
    // separators first. On failure `used` keeps the caller's value.
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc()) return std::nullopt;
    used = static_cast<size_t>(end - text.data());
    return value;
}

/// The value of attribute `name` inside one tag's text.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so searching for "width" passes over "stroke-width".
        // The '=' check below likewise rejects longer names that merely begin with it.
        const bool starts_word = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                            tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t i = at + name.size();
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (!starts_word || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

/// A length in pixels ("120", "120px"); other units are not pixels.
std::optional<float> pixel_length(std::optional<std::string_view> value) {
    if (!value) return std::nullopt;
    size_t used = 0;
    const auto number = leading_number(*value, used);
    // `used` is still 0 when no number was found, so substr stays in range and the check below can
    // come afterwards. "120px" leaves "px" and passes; "100%" leaves "%" and gives nothing.
    const std::string_view unit = value->substr(used);
    if (!number || *number <= 0 || !(unit.empty() || unit == "px")) return std::nullopt;
    return number;
}

// Needs four numbers separated by spaces or commas. The first two are the box's origin and are
// dropped: "0 0 640 480" gives 640×480.
std::optional<Vec2> view_box_size(std::optional<std::string_view> value) {
    if (!value) return std::nullopt;
    std::array<float, 4> numbers{};
    std::string_view rest = *value;
    for (float& n : numbers) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        size_t used = 0;
        const auto number = leading_number(rest, used);
        if (!number) return std::nullopt;
        n = *number;
        rest.remove_prefix(used);
    }
    if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

std::optional<Vec2> svg_size(std::ifstream& in) {
    // The root element comes first, after at most a prologue and comments.
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts off the unread zeros when the file is shorter than the buffer. The root tag must end
    // within these 4096 bytes, or no size is found.
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag = std::string_view(head).substr(open, close - open);
    const auto w = pixel_length(attribute(tag, "width"));
    const auto h = pixel_length(attribute(tag, "height"));
    // Both lengths must be usable, as one alone is discarded: width="100%" height="50" with
    // viewBox="0 0 640 480" gives 640×480.
    if (w && h) return Vec2{*w, *h};
    return view_box_size(attribute(tag, "viewBox"));
}

std::optional<Vec2> png_size(std::ifstream& in) {
    // Signature (8), IHDR length (4) and type (4), then width and height, big-endian.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (in.gcount() != static_cast<std::streamsize>(head.size())) return std::nullopt;
    constexpr std::array<unsigned char, 8> signature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
    // The extension alone is not enough: a .png file with other contents yields nothing.
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(&head[12]), 4) != "IHDR")
        return std::nullopt;
    // Each byte is widened to uint32_t before shifting, so a high top byte cannot overflow a
    // signed int. Bytes 00 00 01 80 give 384.
    auto be32 = [&](size_t at) {
        return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 |
               uint32_t{head[at + 2]} << 8 | uint32_t{head[at + 3]};
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> read_size(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Any other extension is read as SVG.
    if (file.extension() == ".png") return png_size(in);
    return svg_size(in);
}

}  // namespace

std::optional<Vec2> picture_file_size(const fs::path& file) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::optional<Vec2>> sizes;
    // Held while the file is read too, so two threads asking for the same new path cannot both
    // read it. The result is copied out before the lock is released.
    const std::lock_guard lock(mutex);
    // A new entry starts as nullopt and is filled only when just added; an existing one, even a
    // failure, is returned as it is.
    auto [it, added] = sizes.try_emplace(file.string());
    if (added) it->second = read_size(file);
    return it->second;
}

std::optional<Vec2> picture_size(const Assets& assets, const std::string& name) {
    const auto file = assets.file("picture", name);
    if (!file) {
        // The key includes the name, so each missing picture gets its own message.
        log_once("picture.missing." + name, "no picture named \"" + name + "\"");
        return std::nullopt;
    }
    auto size = picture_file_size(*file);
    if (!size)
        log_once("picture.size." + name,
                 "the size of picture \"" + file->string() + "\" cannot be read");
    return size;
}

}  // namespace eng
