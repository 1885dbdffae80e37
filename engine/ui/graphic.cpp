/*
 * Describes colour and raycastTarget to reflection; the control's tint is left out.
 */
#include "engine/ui/graphic.hpp"

namespace eng {

ENG_DESCRIBE(Graphic, Component) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace eng
