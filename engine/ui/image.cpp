/*
 * Turns an image widget into one sprite draw command, optionally fitted to the picture's
 * proportions and cut to a fill amount.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

#include "engine/render/picture_size.hpp"

namespace eng {

ENG_DESCRIBE(Image, Graphic) {
    t.field("sprite", &Image::sprite);
    t.field("imageType", &Image::imageType);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillAmount", &Image::fillAmount);
    t.field("fillClockwise", &Image::fillClockwise);
    t.field("preserveAspect", &Image::preserveAspect);
}

namespace {
/// The largest rectangle of the picture's proportions inside `r`, keeping the pivot still.
Rect fit_aspect(const Rect& r, Vec2 picture, Vec2 pivot) {
    // A side that isn't positive leaves the rectangle as it is, which also keeps the divisions
    // below from dividing by zero.
    if (picture.x <= 0 || picture.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    const float aspect = picture.x / picture.y;
    Rect fit = r;
    // A square picture in a 200 by 100 rectangle with pivot 0.5 becomes 100 wide and moves right
    // by 50, so the pivot stays 100 from the old left edge.
    if (r.w / r.h > aspect) {
        fit.w = r.h * aspect;
        fit.x += (r.w - fit.w) * pivot.x;
    } else {
        fit.h = r.w / aspect;
        fit.y += (r.h - fit.h) * pivot.y;
    }
    return fit;
}
}  // namespace

void Image::paint(const WidgetFrame& frame, float alpha, PaintContext& context) const {
    const Color shown = shown_color(alpha);
    const bool filled = imageType == ImageType::Filled;
    if (shown.a <= 0 || (filled && fillAmount <= 0)) return;
    Rect area = frame.rect;
    if (preserveAspect && !sprite.empty())
        if (const auto size = context.pictures(sprite.name))
            area = fit_aspect(area, *size, frame.pivot);
    DrawCommand command;
    DrawSprite& s = command.sprite;
    s.picture = sprite.name;
    // The screen rectangle has a positive size even on a mirrored frame, so the mirroring travels
    // separately in the flip flags.
    s.dst = frame.screen_rect_of(area);
    s.color = shown;
    s.flip_x = frame.mirrored_x();
    s.flip_y = frame.mirrored_y();
    if (filled) {
        s.fill = fillMethod;
        s.fill_origin = fillOrigin;
        s.fill_amount = std::min(fillAmount, 1.0f);
        s.fill_clockwise = fillClockwise;
    }
    context.out.commands.push_back(std::move(command));
}

}  // namespace eng
