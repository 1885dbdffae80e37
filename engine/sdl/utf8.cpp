/*
 * Converts between UTF-8 bytes and code points. Decoding reads the sequence length from the lead
 * byte, gathers six bits from each following byte and then checks the result, while appending does
 * the reverse for one code point.
 */
#include "engine/sdl/utf8.hpp"

namespace eng {

namespace {
constexpr char32_t replacement = 0xFFFD;

// Bytes of the form 10xxxxxx, which can only follow a lead byte.
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    // Enough for any input, as each code point consumes at least one byte.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1, cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07;
        }
        // A length of 0 marks a byte that cannot lead. The bounds test must come before the loop
        // reads ahead.
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = continuation(c);
            // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms and surrogates are as malformed as a stray byte.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 that two bytes require, and is rejected.
        ok = ok && cp >= smallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!ok) {
            out.push_back(replacement);
            // Skips only the lead, so a valid character right after it is still found; a cut-off
            // E2 82 gives two replacements.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Does not check its input: surrogates and values above 0x10FFFF are the caller's to avoid.
void utf8_append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace eng
