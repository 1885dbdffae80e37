/*
 * Copies a text widget's settings into one draw command, turning canvas units into pixels with the
 * frame's vertical scale.
 */
#include "engine/ui/text.hpp"

#include <cmath>

namespace eng {

ENG_DESCRIBE(Text, Graphic) {
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("wrap", &Text::wrap);
    t.field("richText", &Text::richText);
    t.field("font", &Text::font);
    t.field("fontStyle", &Text::fontStyle);
    t.field("lineSpacing", &Text::lineSpacing);
    t.field("outline", &Text::outline);
    t.field("outlineWidth", &Text::outlineWidth);
}

void Text::paint(const WidgetFrame& frame, float alpha, PaintContext& context) const {
    const Color shown = shown_color(alpha);
    if (shown.a <= 0 || text.empty() || fontSize <= 0) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    DrawText& t = command.text;
    t.text = text;
    t.box = frame.screen_rect();
    t.color = shown;
    // A size of 32 at a scale of 1.5 becomes 48 pixels; the absolute value keeps it positive on a
    // mirrored frame.
    t.font_size = static_cast<float>(fontSize) * std::abs(frame.scale.y);
    t.font = font.name.empty() ? context.font : font.name;
    t.language = context.language;
    t.bold = fontStyle == FontStyle::Bold;
    t.align = alignment;
    t.wrap = wrap;
    t.rich = richText;
    t.line_spacing = lineSpacing;
    // The outline fields keep their defaults unless both alpha and width are positive. The groups'
    // alpha is not applied here; it reaches the command through t.color.
    if (outline.a > 0 && outlineWidth > 0) {
        t.outline = outline;
        t.outline_width = outlineWidth * std::abs(frame.scale.y);
    }
    context.out.commands.push_back(std::move(command));
}

}  // namespace eng
