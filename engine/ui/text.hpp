#pragma once
// A text in its widget's rectangle. Colour tags (<color=red>, <color=cyan>,
// <color=#RRGGBBAA> … </color>) stay in `text` and are drawn by the backend when richText
// is on. Sizes are canvas units, so texts scale with their canvas. Texts do not take the
// pointer unless raycastTarget is set: a label over a button lets the tap reach the button.
// An outline (a colour and a width) rings every glyph, so coloured or white words read on
// any backdrop; it is drawn under the text and fades with it. Runs already in the outline's
// colour are left bare, so dark words beside coloured ones keep their weight.

#include <cstdint>
#include <string>

#include "engine/core/assets_ref.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

enum class FontStyle { Normal, Bold };
inline std::vector<std::pair<std::string, int>> enum_names(FontStyle) {
    return {{"Normal", 0}, {"Bold", 1}};
}
inline std::vector<std::pair<std::string, int>> enum_names(TextAlign) {
    return {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
            {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
            {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
}

class Text : public Graphic {
    ENG_COMPONENT(Text)

    Text() { raycastTarget = false; }

    std::string text;
    int32_t fontSize = 32;  ///< canvas units
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;      ///< break lines at the rectangle's width; else narrowed to fit it
    bool richText = true;  ///< colour tags are drawn, not shown
    Font font;             ///< family; empty for the game's (Engine::default_font)
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;      ///< times the font's line height
    Color outline{0, 0, 0, 0};  ///< ring around the glyphs; none while transparent
    float outlineWidth = 0;     ///< canvas units; none at 0

    void paint(const WidgetFrame& frame, float alpha, PaintContext& context) const override;
};

}  // namespace eng
