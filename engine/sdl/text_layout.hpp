#pragma once
// Line breaking for a run of styled characters. Latin text breaks at spaces; CJK text may
// break between any two characters, except that closing punctuation (，。」…) never starts a
// line and opening punctuation (「（…) never ends one. A word wider than the line is cut
// between characters. Widths come from a measuring function, so the rules are the same
// whatever font draws the text.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

struct StyledChar {
    char32_t code_point;
    int face;  ///< the font that draws it
    Color color;
};

/// Characters of one face and colour, drawn in one piece.
struct LayoutRun {
    int face;
    Color color;
    std::string text;  ///< UTF-8
};

struct LayoutLine {
    std::vector<LayoutRun> runs;
};

/// The advance of `text` (UTF-8) in `face`, in pixels.
using MeasureText = std::function<float(int face, std::string_view text)>;

/// Lines of `chars`, at most `max_width` wide each (no limit when absent). '\n' ends a line
/// ('\r' is the caller's to strip); spaces where a line wraps, and at its end, are dropped.
std::vector<LayoutLine> break_lines(std::span<const StyledChar> chars, const MeasureText& measure,
                                    std::optional<float> max_width);

}  // namespace eng
