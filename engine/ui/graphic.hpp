#pragma once
// The base of widgets that draw: a colour and whether the pointer can hit it. Each kind
// adds its own draw commands for the frame it lies in.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/widget_frame.hpp"

namespace eng {

struct DrawList;
class PictureSizes;

/// Where a widget's draw commands go, and what they may look up.
struct PaintContext {
    PictureSizes& pictures;
    const std::string& language;  ///< fontconfig's tag of the current language
    const std::string& font;      ///< the family of texts that name none
    DrawList& out;
};

class Graphic : public Component {
    ENG_COMPONENT(Graphic)

    Color color;                ///< tint; its alpha multiplies with the fading groups above
    bool raycastTarget = true;  ///< the pointer hits it (and stops at it)

    /// Adds its commands for `frame`; `alpha` is the product of the fading groups above.
    virtual void paint(const WidgetFrame& frame, float alpha, PaintContext& context) const = 0;

    /// A control's look on top of `color` (a disabled button's grey); not a scene value.
    void set_tint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }
    /// `color` with the control's tint and the groups' `alpha`.
    Color shown_color(float alpha) const {
        Color c = color * tint_;
        c.a *= alpha;
        return c;
    }

private:
    Color tint_;
};

}  // namespace eng
