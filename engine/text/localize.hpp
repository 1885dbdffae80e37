#pragma once
// Shows a localization term in the Text beside it: when it is enabled and after every
// change of language. An empty term leaves the text alone.

#include <string>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/text/localization.hpp"

namespace eng {

/// A component beside a Localize that adapts when the text is applied (a font size per
/// language); Localization::current_translation() holds the text meanwhile.
class LocalizationListener {
public:
    virtual ~LocalizationListener() = default;
    virtual void OnModifyLocalization() = 0;
};

class Localize : public Component {
    ENG_COMPONENT(Localize)

    Localize() = default;
    /// A copy subscribes on its own when it is enabled.
    Localize(const Localize& other) : Component(other), term(other.term) {}

    std::string term;

    /// Shows another term.
    void SetTerm(std::string new_term);
    /// Writes the term's text in the current language into the Text beside it.
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

private:
    Localization::Subscription subscription_;
};

}  // namespace eng
