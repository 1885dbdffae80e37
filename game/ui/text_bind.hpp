#pragma once
// A text that mirrors another text through a format: "{0}" shows it as it is, and a
// number is shown as a number ("007" shows "7"; "{0:D3}" pads it to three digits).

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/reflect/describe.hpp"

namespace eng {
class Text;
}

namespace game {

class text_bind : public eng::Component {
    ENG_COMPONENT(text_bind)
public:
    eng::Ref<eng::Text> bind_text;  ///< the text mirrored
    std::string format;             ///< "{0}" when left empty
    eng::Ref<eng::Text> self_text;  ///< its own, taken at creation

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// `format` applied to `source`: as a 32-bit integer when it reads as one.
    static std::string bound(const std::string& format, const std::string& source);

private:
    void refresh();
};

}  // namespace game
