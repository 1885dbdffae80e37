#pragma once
// UTF-8 to code points and back: text is broken into lines per character, but SDL_ttf and
// fontconfig speak UTF-8 and code points respectively.

#include <string>
#include <string_view>

namespace eng {

/// Malformed bytes decode as U+FFFD, one per byte, so a bad string still shows something.
std::u32string utf8_decode(std::string_view text);
void utf8_append(std::string& out, char32_t code_point);

}  // namespace eng
