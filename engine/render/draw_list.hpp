#pragma once
// What one frame draws, in order, in screen pixels (origin top-left, y down). The scene is
// turned into this list by build_draw_list (engine/render/draw_list_builder.hpp); a backend
// only executes it. Keeping the two apart lets the headless tests check what would be
// drawn, and lets the SDL backend know nothing of objects and widgets.

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
/// 2 top, 3 left (where the filled arc starts).
using FillOrigin = int;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct DrawSprite {
    std::string picture;  ///< asset name; empty draws a solid rectangle of `color`
    Rect dst;             ///< pixels, x/y = top-left corner
    Color color;          ///< tint, alpha already multiplied by fading groups
    bool flip_x = false, flip_y = false;
    float rotation = 0;  ///< degrees, clockwise on screen, about the rectangle's centre
    FillMethod fill = FillMethod::None;
    FillOrigin fill_origin = 0;
    float fill_amount = 1;
    bool fill_clockwise = true;
};

struct DrawText {
    std::string text;  ///< may hold <color=…>…</color> tags when `rich`
    Rect box;          ///< pixels
    Color color;
    float font_size = 32;  ///< pixels
    std::string font;      ///< family name; empty for the default
    std::string language;  ///< "zh-cn", "zh-tw" …: the regional forms of Han characters
    bool bold = false;
    TextAlign align = TextAlign::UpperLeft;
    bool wrap = true;
    bool rich = true;
    float line_spacing = 1;
    Color outline{0, 0, 0, 0};  ///< opaque parts only: the text's alpha fades it
    float outline_width = 0;    ///< pixels; none at 0
};

struct DrawCommand {
    enum class Kind { Sprite, Text } kind = Kind::Sprite;
    DrawSprite sprite;
    DrawText text;
};

struct DrawList {
    Color clear = {0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    /// Not drawn: the large pictures of switched-off sprites that would be on screen once
    /// switched on (the next phase's backdrop), so that a painter can have them ready.
    std::vector<DrawSprite> upcoming = {};
};

}  // namespace eng
