/*
 * Keeps one table of named curves, each a tweeny easing wrapped as a plain function from progress
 * to share. `eased` picks a row by the enumerator's value and `enum_names` lists the same rows, so
 * both depend on the table having the order of Ease.
 */
#include "engine/anim/ease.hpp"

#include <tweeny/tweeny.h>

#include <array>

namespace eng {

namespace {

using Curve = float (*)(float);

// Only the argument's type matters; the value just lets E be deduced. The lambda captures nothing,
// which is what allows it to become a function pointer.
template <class E>
constexpr Curve curve(E) {
    return [](float p) { return E::template run<float>(p, 0.0f, 1.0f); };
}

struct Named {
    const char* name;
    Curve run;
};

using tweeny::easing;
// In the order of the enumeration.
const std::array<Named, 31> curves = {{
    {"Linear", curve(easing::linear)},
    {"InSine", curve(easing::sinusoidalIn)},
    {"OutSine", curve(easing::sinusoidalOut)},
    {"InOutSine", curve(easing::sinusoidalInOut)},
    {"InQuad", curve(easing::quadraticIn)},
    {"OutQuad", curve(easing::quadraticOut)},
    {"InOutQuad", curve(easing::quadraticInOut)},
    {"InCubic", curve(easing::cubicIn)},
    {"OutCubic", curve(easing::cubicOut)},
    {"InOutCubic", curve(easing::cubicInOut)},
    {"InQuart", curve(easing::quarticIn)},
    {"OutQuart", curve(easing::quarticOut)},
    {"InOutQuart", curve(easing::quarticInOut)},
    {"InQuint", curve(easing::quinticIn)},
    {"OutQuint", curve(easing::quinticOut)},
    {"InOutQuint", curve(easing::quinticInOut)},
    {"InExpo", curve(easing::exponentialIn)},
    {"OutExpo", curve(easing::exponentialOut)},
    {"InOutExpo", curve(easing::exponentialInOut)},
    {"InCirc", curve(easing::circularIn)},
    {"OutCirc", curve(easing::circularOut)},
    {"InOutCirc", curve(easing::circularInOut)},
    {"InBack", curve(easing::backIn)},
    {"OutBack", curve(easing::backOut)},
    {"InOutBack", curve(easing::backInOut)},
    {"InElastic", curve(easing::elasticIn)},
    {"OutElastic", curve(easing::elasticOut)},
    {"InOutElastic", curve(easing::elasticInOut)},
    {"InBounce", curve(easing::bounceIn)},
    {"OutBounce", curve(easing::bounceOut)},
    {"InOutBounce", curve(easing::bounceInOut)},
}};

}  // namespace

// The argument only selects the overload. A row's index is its enumerator's value: InQuad is 4.
std::vector<std::pair<std::string, int>> enum_names(Ease) {
    std::vector<std::pair<std::string, int>> names;
    for (size_t i = 0; i < curves.size(); ++i)
        names.emplace_back(curves[i].name, static_cast<int>(i));
    return names;
}

float eased(Ease ease, float progress) {
    // The ends are answered without the curve, so they are exact, and progress outside the range
    // is clamped: 1.2 gives 1.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return curves[static_cast<size_t>(ease)].run(progress);
}

}  // namespace eng
