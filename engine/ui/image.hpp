#pragma once
// A picture stretched over its widget's rectangle (an empty picture draws a plain
// rectangle of its colour). A filled image shows only part of the picture: fillAmount of
// it, from the fillOrigin edge (Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top) or,
// for Radial360, as an arc starting at fillOrigin (0 bottom, 1 right, 2 top, 3 left) and
// sweeping clockwise or not.

#include <cstdint>

#include "engine/core/assets_ref.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {

enum class ImageType { Simple, Filled };
inline std::vector<std::pair<std::string, int>> enum_names(ImageType) {
    return {{"Simple", 0}, {"Filled", 1}};
}
inline std::vector<std::pair<std::string, int>> enum_names(FillMethod) {
    return {{"Horizontal", int(FillMethod::Horizontal)},
            {"Vertical", int(FillMethod::Vertical)},
            {"Radial360", int(FillMethod::Radial360)}};
}

class Image : public Graphic {
    ENG_COMPONENT(Image)

    Sprite sprite;
    /// Named so because "type" names the component's own type in scene files.
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1;  ///< 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;  ///< fit the picture's proportions inside the rectangle

    void paint(const WidgetFrame& frame, float alpha, PaintContext& context) const override;
};

}  // namespace eng
